/*
 * Starts other programs with posix_spawn, either collecting their standard output through a pipe
 * or leaving them to run on. Both ways redirect the standard streams through a SpawnSetup, build a
 * null-terminated argv and hand down the game's own environment. Run has to close its write end,
 * read to the end and only then wait.
 */
#include "engine/platform/ChildProcess.h"

#include <cerrno>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace engine {
namespace {

// The pointers lead into the caller's strings, which must stay alive and unchanged until the spawn
// call returns.
std::vector<char*> Argv(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// posix_spawn's attribute and file-action objects, freed on every path.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

// A signal can interrupt waitpid, hence the retry. A child killed by a signal counts as failed,
// just like one with a non-zero exit code.
bool Wait(pid_t child) {
    int status = 0;
    pid_t result;
    do {
        result = ::waitpid(child, &status, 0);
    } while (result < 0 && errno == EINTR);
    return result == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::optional<std::string> ChildProcess::Run(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return std::nullopt;
    int pipeFds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the spawned program; the dup2 below
    // gives it the write end as standard output only.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;

    SpawnSetup setup;
    posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&setup.actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&setup.actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> argv = Argv(arguments);
    pid_t child = 0;
    const int started = ::posix_spawnp(&child, argv[0], &setup.actions, &setup.attributes, argv.data(), environ);
    ::close(pipeFds[1]);
    if (started != 0) {
        ::close(pipeFds[0]);
        return std::nullopt;
    }

    std::string output;
    char buffer[4096];
    // The read answers 0 only when no write end is open any more, which is why the parent closed
    // its own above. Reading comes before waiting because a child with more output than the pipe
    // holds would block and never exit.
    for (;;) {
        const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
        if (got > 0) {
            output.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(pipeFds[0]);
    if (!Wait(child)) return std::nullopt;
    return output;
}

bool ChildProcess::StartDetached(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    SpawnSetup setup;
    posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&setup.actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Its own session: closing the game's terminal does not take it along.
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSID);

    std::vector<char*> argv = Argv(arguments);
    pid_t child = 0;
    return ::posix_spawn(&child, argv[0], &setup.actions, &setup.attributes, argv.data(), environ) == 0;
}

}  // namespace engine
