#pragma once
// Splits a fuzzer's bytes into the texts a target needs.

#include <QString>
#include <cstddef>
#include <cstdint>

namespace vz::fuzz {

// The bytes as UTF-8 text (invalid sequences become replacement characters).
inline QString text(const uint8_t* data, size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A short first text, its length taken from the first byte, and the rest.
inline void splitShortFirst(const uint8_t* data, size_t size, size_t maxFirst, QString& first, QString& rest) {
    if (size == 0) return;
    const size_t length = std::min<size_t>(data[0] % (maxFirst + 1), size - 1);
    first = text(data + 1, length);
    rest = text(data + 1 + length, size - 1 - length);
}

}  // namespace vz::fuzz
