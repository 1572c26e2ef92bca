/*
 * Reads and writes the fixed-width numbers, byte blocks and variable-length quantities of MIDI
 * files. Reads go to the stream's buffer, so the end of the data shows only in what they return or
 * throw. Writes go through the stream itself, whose state records a failure for the caller to
 * test.
 */
#include "music/midi/stream_extensions.h"

#include <istream>
#include <ostream>

#include "music/midi/midi_errors.h"

namespace nutmeg::music {
namespace {

// Lies outside 0 to 255, so a byte stays an int until it has been compared with this; 0xFF is
// ordinary data.
constexpr int endOfData = std::istream::traits_type::eof();
constexpr int moreFollows = 0x80;
constexpr int groupMask = 0x7F;
constexpr int groupBits = 7;

// Reads go to the stream's buffer, so that meeting the end does not put the stream out of action.
int NextByte(std::istream& stream) { return stream.rdbuf()->sbumpc(); }

std::uint32_t ReadBigEndian(std::istream& stream, int size) {
  // The bytes 01 E0 give 480. If the data ends after 01, the missing byte counts as 0 and the
  // result is 256.
  std::uint32_t value = 0;
  while (size-- > 0) value = value << 8 | StreamExtensions::ReadUInt8(stream);
  return value;
}

// Starts with the highest of the `size` bytes and drops anything above them: 500000 in three bytes
// is 07 A1 20.
void WriteBigEndian(std::ostream& stream, std::uint32_t value, int size) {
  while (size-- > 0) stream.put(static_cast<char>(value >> 8 * size));
}

}  // namespace

std::int64_t StreamExtensions::Position(std::istream& stream) {
  // Seeking by 0 reports the place without moving.
  return stream.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
}

std::uint8_t StreamExtensions::PeekUInt8(std::istream& stream) {
  const int byte = stream.rdbuf()->sgetc();
  return byte == endOfData ? 0 : byte;
}

std::uint8_t StreamExtensions::ReadUInt8(std::istream& stream) {
  const int byte = NextByte(stream);
  return byte == endOfData ? 0 : byte;
}

std::uint16_t StreamExtensions::ReadUInt16BE(std::istream& stream) {
  return ReadBigEndian(stream, 2);
}

std::uint16_t StreamExtensions::ReadUInt16LE(std::istream& stream) {
  const std::uint8_t low = ReadUInt8(stream);
  return ReadUInt8(stream) << 8 | low;
}

std::uint32_t StreamExtensions::ReadUInt24BE(std::istream& stream) {
  return ReadBigEndian(stream, 3);
}

std::int32_t StreamExtensions::ReadInt32BE(std::istream& stream) {
  return static_cast<std::int32_t>(ReadUInt32BE(stream));
}

std::uint32_t StreamExtensions::ReadUInt32BE(std::istream& stream) {
  return ReadBigEndian(stream, 4);
}

Bytes StreamExtensions::ReadBytes(std::istream& stream, std::size_t count) {
  Bytes bytes;
  while (bytes.size() < count) {
    const int byte = NextByte(stream);
    if (byte == endOfData) break;
    bytes.push_back(byte);
  }
  return bytes;
}

std::uint32_t StreamExtensions::ReadMidiMultiByte(std::istream& stream) {
  // The bytes 81 48 give 1 << 7 | 0x48, which is 200. A fourth byte that announces another and the
  // end of the data both lead to the throw, never to a partial value.
  std::uint32_t value = 0;
  for (int size = 0; size < 4; ++size) {
    const int byte = NextByte(stream);
    if (byte == endOfData) break;
    value = value << groupBits | (byte & groupMask);
    if (!(byte & moreFollows)) return value;
  }
  throw InvalidDataException("Variable-length MIDI number > 4 bytes");
}

void StreamExtensions::Write(std::ostream& stream, std::uint8_t value) {
  WriteBigEndian(stream, value, 1);
}

void StreamExtensions::Write(std::ostream& stream, std::span<const std::uint8_t> bytes) {
  stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

void StreamExtensions::WriteBE(std::ostream& stream, std::uint16_t value) {
  WriteBigEndian(stream, value, 2);
}

void StreamExtensions::WriteBE(std::ostream& stream, std::uint32_t value) {
  WriteBigEndian(stream, value, 4);
}

void StreamExtensions::WriteUInt24BE(std::ostream& stream, std::uint32_t value) {
  WriteBigEndian(stream, value, 3);
}

void StreamExtensions::WriteMidiMultiByte(std::ostream& stream, std::uint32_t value) {
  for (int shift = 4 * groupBits; shift > 0; shift -= groupBits) {
    // Tests every bit from this group up, so leading empty groups are left out but inner ones are
    // kept: 16384 becomes 81 80 00. For 0 the loop writes nothing and the single byte 00 follows.
    if (value >> shift) Write(stream, (value >> shift & groupMask) | moreFollows);
  }
  Write(stream, value & groupMask);
}

}  // namespace nutmeg::music
