/*
 * Reads CBOR in two passes over the same bytes. The first sends parser events to a handler that
 * builds no value and only tracks nesting and claimed sizes; the second builds the value, and runs
 * only if the first accepted everything. Failures of either pass, exceptions included, end up as
 * an empty result with a text.
 */
#include "engine/util/Cbor.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// Walks the data without building it and stops at the first container that nests too deep or
// claims more entries than there are bytes (every entry takes at least one).
class ShapeCheck final : public json::json_sax_t {
public:
    ShapeCheck(std::size_t byteCount, int maxDepth) : byteCount(byteCount), maxDepth(maxDepth) {}

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t entries) override { return Open(entries); }
    bool start_array(std::size_t entries) override { return Open(entries); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // The library reports malformed data through this call; keeping its message lets the caller
    // see more than "not CBOR".
    bool parse_error(std::size_t, const std::string&, const json::exception& ex) override {
        problem = ex.what();
        return false;
    }

    std::string problem;

private:
    // The library passes this count for a container of indefinite length. It claims nothing in
    // advance, so only the depth limit applies to it.
    static constexpr std::size_t kUnknownCount = static_cast<std::size_t>(-1);

    bool Open(std::size_t entries) {
        // The outermost container is level 1: with maxDepth 2, [[1]] passes and [[[1]]] stops at
        // its third opening. Returning false ends the parse there.
        if (++depth > maxDepth) {
            problem = "nested deeper than " + std::to_string(maxDepth) + " levels";
            return false;
        }
        if (entries != kUnknownCount && entries > byteCount) {
            problem = "a container claims " + std::to_string(entries) + " entries in " + std::to_string(byteCount) +
                      " bytes";
            return false;
        }
        return true;
    }
    bool Close() {
        --depth;
        return true;
    }

    std::size_t byteCount;
    int maxDepth;
    int depth = 0;
};

}  // namespace

std::optional<json> ParseCbor(std::span<const std::uint8_t> bytes, int maxDepth, std::string* error) {
    const auto fail = [&](std::string why) -> std::optional<json> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    try {
        ShapeCheck check(bytes.size(), maxDepth);
        if (!json::sax_parse(bytes.begin(), bytes.end(), &check, json::input_format_t::cbor, /*strict=*/true)) {
            return fail(check.problem.empty() ? "not CBOR" : check.problem);
        }
        // With exceptions off, the library signals failure by a discarded value, which must not
        // reach the caller as a result.
        json value = json::from_cbor(bytes.begin(), bytes.end(), /*strict=*/true, /*allow_exceptions=*/false);
        if (value.is_discarded()) return fail("not CBOR");
        return value;
    } catch (const std::exception& ex) {
        return fail(ex.what());
    }
}

}  // namespace engine
