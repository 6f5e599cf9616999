// Everything that reads bytes from outside, in the one form that a fuzzer can feed.
#pragma once

#include <QByteArrayList>

#include <span>
#include <string_view>

namespace quillory {

struct Reader {
    std::string_view name;

    // Reads the bytes and uses the result as the program would. It may throw Error; anything else is a fault.
    void (*read)(const QByteArray& bytes);

    // Good inputs, for the fuzzer to start from.
    QByteArrayList (*samples)();
};

std::span<const Reader> Readers();

// Runs a reader with a user who cancels every question. Returns false if it refuses the bytes with an Error,
// and throws on a fault.
bool Feed(const Reader& reader, const QByteArray& bytes);

// Throws std::logic_error unless what a reader promises holds.
void Require(bool holds, const char* promise);

} // namespace quillory
