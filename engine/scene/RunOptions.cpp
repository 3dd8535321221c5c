/*
 * Keeps the options in one function-local static, built on first use; Set replaces them whole.
 */
#include "engine/scene/RunOptions.h"

#include <utility>

namespace engine {
namespace {

RunOptions& Options() {
    static RunOptions options;
    return options;
}

}  // namespace

const RunOptions& RunOptions::Current() { return Options(); }

void RunOptions::Set(RunOptions options) { Options() = std::move(options); }

}  // namespace engine
