#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>

#include "engine/base/base.h"

namespace nutmeg::music {

/// The numbers and blocks that MIDI files are made of, on seekable byte streams.
/// Fixed-width reads take missing bytes as 0.
struct StreamExtensions {
  static std::int64_t Position(std::istream& stream);

  /// The next byte, which stays in the stream.
  static std::uint8_t PeekUInt8(std::istream& stream);
  static std::uint8_t ReadUInt8(std::istream& stream);
  static std::uint16_t ReadUInt16BE(std::istream& stream);
  static std::uint16_t ReadUInt16LE(std::istream& stream);
  static std::uint32_t ReadUInt24BE(std::istream& stream);
  static std::int32_t ReadInt32BE(std::istream& stream);
  static std::uint32_t ReadUInt32BE(std::istream& stream);

  /// Shorter than `count` when the data ends early; never allocates for bytes that are not there.
  static Bytes ReadBytes(std::istream& stream, std::size_t count);

  /// A variable-length quantity of at most four bytes. Throws InvalidDataException when it is
  /// longer or the data ends inside it.
  static std::uint32_t ReadMidiMultiByte(std::istream& stream);

  static void Write(std::ostream& stream, std::uint8_t value);
  static void Write(std::ostream& stream, std::span<const std::uint8_t> bytes);
  static void WriteBE(std::ostream& stream, std::uint16_t value);
  static void WriteBE(std::ostream& stream, std::uint32_t value);
  static void WriteUInt24BE(std::ostream& stream, std::uint32_t value);
  static void WriteMidiMultiByte(std::ostream& stream, std::uint32_t value);
};

}  // namespace nutmeg::music
