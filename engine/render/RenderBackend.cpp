/*
 * Hands out back-end ids from an atomic counter starting at 1.
 */
#include "engine/render/RenderBackend.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextBackendId{1};
}

RenderBackend::RenderBackend() : backendId(nextBackendId++) {}

}  // namespace engine
