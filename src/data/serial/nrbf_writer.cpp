/*
 * Appends MS-NRBF records to one buffer, so the order of calls is the order of the bytes. The
 * constructor writes the header and the library, and the caller then opens each object or array
 * and supplies exactly as many values as it declared. `Finish` moves the buffer out and must be
 * the last call.
 */
#include "data/serial/nrbf_writer.h"

namespace nutmeg::data::nrbf {

Writer::Writer(std::string_view libraryName) {
  constexpr ObjectId noHeaders = -1;
  Begin(RecordType::SerializedStreamHeader, rootId);
  Primitive(noHeaders);
  Primitive(majorVersion);
  Primitive(minorVersion);
  Begin(RecordType::BinaryLibrary, libraryId);
  Text(libraryName);
}

void Writer::BeginClass(ObjectId id, std::string_view name, std::span<const Member> members) {
  Begin(RecordType::ClassWithMembersAndTypes, id);
  Text(name);
  Count(members.size());
  for (const Member& member : members) Text(member.name);
  for (const Member& member : members) Primitive(member.type.binary);
  // Details follow in a third list, and a type that needs none leaves no gap in it.
  for (const Member& member : members) {
    if (member.type.binary == BinaryType::Primitive) Primitive(member.type.primitive);
    if (member.type.binary == BinaryType::Class) ClassType(member.type.className);
  }
  Primitive(libraryId);
}

void Writer::BeginClassLike(ObjectId id, ObjectId describedBy) {
  Begin(RecordType::ClassWithId, id);
  // `describedBy` must be an object that `BeginClass` has already written, since the reader looks
  // its class up at once.
  Primitive(describedBy);
}

void Writer::BeginClassArray(ObjectId id, std::size_t length, std::string_view className) {
  constexpr int rank = 1;
  Begin(RecordType::BinaryArray, id);
  Primitive(singleArray);
  Count(rank);
  Count(length);
  Primitive(BinaryType::Class);
  ClassType(className);
}

void Writer::BeginStringArray(ObjectId id, std::size_t length) {
  Begin(RecordType::ArraySingleString, id);
  Count(length);
}

void Writer::String(std::string_view text) {
  Begin(RecordType::BinaryObjectString, NewId());
  Text(text);
}

void Writer::Reference(ObjectId id) { Begin(RecordType::MemberReference, id); }

Bytes Writer::Finish() {
  Primitive(RecordType::MessageEnd);
  return std::move(bytes);
}

void Writer::Begin(RecordType record, ObjectId id) {
  Primitive(record);
  Primitive(id);
}

void Writer::Text(std::string_view text) {
  std::size_t length = text.size();
  for (; length >= lengthContinues; length >>= lengthBitsPerByte) {
    // The cast keeps the low eight bits, of which the highest says that more follow: 300 becomes
    // 172 and 2.
    bytes.push_back(static_cast<std::uint8_t>(length | lengthContinues));
  }
  bytes.push_back(static_cast<std::uint8_t>(length));
  bytes.insert(bytes.end(), text.begin(), text.end());
}

void Writer::ClassType(std::string_view className) {
  Text(className);
  Primitive(libraryId);
}

}  // namespace nutmeg::data::nrbf
