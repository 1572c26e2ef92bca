#pragma once

#include <span>

#include "data/serial/nrbf_format.h"
#include "engine/base/base.h"

namespace nutmeg::data::nrbf {

/// Writes one stream, record by record. The values of a class or an array follow its `Begin` call.
class Writer {
 public:
  static constexpr ObjectId rootId = 1;

  /// Writes the header, and the one library that all classes belong to.
  explicit Writer(std::string_view libraryName);

  ObjectId NewId() { return ++lastId; }

  /// The first object of a class, which describes it.
  void BeginClass(ObjectId id, std::string_view name, std::span<const Member> members);
  /// A further object of the class that the object `describedBy` described.
  void BeginClassLike(ObjectId id, ObjectId describedBy);
  void BeginClassArray(ObjectId id, std::size_t length, std::string_view className);
  void BeginStringArray(ObjectId id, std::size_t length);

  /// A number or truth value whose type the class has declared.
  template <class Value>
  void Primitive(Value value) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof value);
  }
  void String(std::string_view text);
  void Reference(ObjectId id);
  void Null() { Primitive(RecordType::ObjectNull); }

  /// Ends the message and hands it over.
  Bytes Finish();

 private:
  static constexpr ObjectId libraryId = 2;

  void Begin(RecordType record, ObjectId id);
  void Count(std::size_t count) { Primitive(static_cast<std::int32_t>(count)); }
  void Text(std::string_view text);
  void ClassType(std::string_view className);

  Bytes bytes;
  ObjectId lastId = libraryId;
};

}  // namespace nutmeg::data::nrbf
