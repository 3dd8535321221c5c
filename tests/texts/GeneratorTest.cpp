/*
 * Runs the table generator as a separate process on small sheets and checks its exit code and
 * messages. Generate writes a sheet into the fixture's folder, starts the script through the shell
 * and returns what it printed; the tests search that text for the file, line and column of a
 * fault. The folder is removed after each test, so output of one cannot influence the next.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace {

// Runs the table generator on sheets written by the test, as the build does.
class TableGenerator : public ::testing::Test {
protected:
    // The exit code stays -1 when the pipe cannot be opened or the process does not exit normally,
    // so neither passes for the 1 that the tests expect.
    struct Result {
        int exitCode = -1;
        std::string output;
    };

    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("mirth_texts_generator_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    Result Generate(const std::string& name, const std::string& content) {
        const auto sheet = dir / (name + ".tsv");
        // Binary mode writes the tabs, \r and \n as given. The temporary stream closes at the end
        // of this statement, so the sheet is complete before the generator reads it.
        std::ofstream(sheet, std::ios::binary) << content;
        // The quotes keep paths with blanks whole. popen reads standard output only, so 2>&1
        // brings the error messages into the result as well.
        const std::string command = std::string("\"") + MIRTH_PYTHON + "\" \"" + MIRTH_TEXTS_GENERATOR + "\" \"" +
                                    sheet.string() + "\" \"" + (dir / "out").string() + "\" fixtures 2>&1";
        Result result;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return result;
        // Reads to the end before pclose, so the generator can finish writing. The buffer has no
        // terminating zero, hence the append by length.
        std::array<char, 512> buffer{};
        while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
        const int status = pclose(pipe);
        // pclose gives a wait status, not the exit code; the macros take the code out of it.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    std::filesystem::path dir;
};

constexpr std::string_view kHeader = "__ID\t_EN\t_SP\t_MY\n";

struct BadSheet {
    std::string rows;
    std::string named;  // the file, the line and the column of the fault
};

TEST_F(TableGenerator, ASheetThatDoesNotFitFailsNamingTheFileLineAndColumn) {
    const BadSheet cases[] = {
        {"Row_0\ta\tb\tc\nRow_1\ta\tb\n", "Bad.tsv:3: column _MY: the row has 3 cells, the header 4"},
        {"Row_0\ta\tb\tc\td\n", "Bad.tsv:2: column 5: the row has 5 cells, the header 4"},
        {"Row 0\ta\tb\tc\n", "Bad.tsv:2: column __ID: the key 'Row 0' cannot name a row"},
        {"0Row\ta\tb\tc\n", "Bad.tsv:2: column __ID: the key '0Row' cannot name a row"},
        {"Row_0\ta\tb\tc\nRow_0\td\te\tf\n", "Bad.tsv:3: column __ID: the key 'Row_0' names an earlier row too"},
        {"Row_0\ta\\x\tb\tc\n", "Bad.tsv:2: column _EN: unknown escape \\x"},
        {"Row_0\ta\tb\tc\n\nRow_1\ta\tb\tc\n", "Bad.tsv:3: empty line"},
        {"Row_0\ta\tb\tc\r\n", "Bad.tsv:2: the line holds a carriage return"},
    };
    for (const auto& c : cases) {
        const Result result = Generate("Bad", std::string(kHeader) + c.rows);
        EXPECT_EQ(result.exitCode, 1) << c.rows;
        EXPECT_NE(result.output.find(c.named), std::string::npos) << result.output;
        // A failed run must leave no header. The cases share one folder, so a header written by an
        // earlier case would show up here too.
        EXPECT_FALSE(std::filesystem::exists(dir / "out" / "Bad.h")) << c.rows;
    }
}

TEST_F(TableGenerator, AnUnknownColumnOrKeyHeaderFailsOnTheHeaderLine) {
    EXPECT_NE(Generate("Bad", "__ID\t_EN\t_XX\nRow_0\ta\tb\n").output.find("Bad.tsv:1: column _XX: unknown column"),
              std::string::npos);
    EXPECT_NE(Generate("Bad", "ID\t_EN\nRow_0\ta\n").output.find("Bad.tsv:1: column ID: the key column's header"),
              std::string::npos);
    EXPECT_NE(Generate("Bad", "__ID\t_EN\t_EN\nRow_0\ta\tb\n").output.find("Bad.tsv:1: column _EN: column '_EN' appears twice"),
              std::string::npos);
}

TEST_F(TableGenerator, EveryFaultOfASheetIsReported) {
    const Result result = Generate("Bad", std::string(kHeader) + "Row_0\ta\tb\nRow_1\ta\nRow_2\ta\tb\tc\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("Bad.tsv:2: column _MY:"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("Bad.tsv:3: column _SP:"), std::string::npos) << result.output;
}

}  // namespace
