/*
 * Turns an MS-NRBF byte stream into a flat graph in one pass from front to back. `ReadStream`
 * checks the header and then hands each record to `ReadEntity`, which registers the entity under
 * its id and reads its values; a value that is itself an object leads back into `ReadEntity`. The
 * values of all entities share one vector and are found by index, so the vector may grow while
 * objects are half read. References are stored as plain ids and looked up only in `Follow`, so
 * they may point forward or in a circle.
 */
#include "data/serial/nrbf_graph.h"

#include <cstring>

namespace nutmeg::data::nrbf {
namespace {

/// Objects written inside objects. The game's records go four deep.
constexpr int maxDepth = 32;
constexpr int maxLengthBytes = 5;

void Require(bool condition, const char* fault) {
  if (!condition) throw FormatError(fault);
}

// No result may exceed eight bytes, because `ReadPrimitive` copies that many into the 64-bit
// `Value::bits`.
std::size_t SizeOf(PrimitiveType type) {
  using enum PrimitiveType;
  switch (type) {
    case Boolean:
    case Byte:
    case SByte:
      return 1;
    case Int16:
    case UInt16:
      return 2;
    case Int32:
    case UInt32:
    case Single:
      return 4;
    case Int64:
    case UInt64:
    case Double:
    case TimeSpan:
    case DateTime:
      return 8;
    default:
      throw FormatError("a primitive of an unsupported type");
  }
}

}  // namespace

class Graph::Parser {
 public:
  Parser(std::span<const std::uint8_t> bytes, Graph& graph)
      : rest(bytes), maxValues(bytes.size()), graph(graph) {}

  void ReadStream() {
    Require(Read<RecordType>() == RecordType::SerializedStreamHeader, "the header is missing");
    graph.rootId = Read<ObjectId>();
    Read<ObjectId>();  // The remoting headers, which a save has none of.
    Require(Read<std::int32_t>() == majorVersion && Read<std::int32_t>() == minorVersion,
            "an unknown version of the format");
    for (RecordType record; (record = NextRecord()) != RecordType::MessageEnd;) ReadEntity(record);
  }

 private:
  // The one place that shortens `rest`, so this check covers every read of the input.
  std::span<const std::uint8_t> Take(std::size_t count) {
    Require(count <= rest.size(), "the data ends too soon");
    const auto taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
  }

  template <class Number>
  Number Read() {
    Number number;
    std::memcpy(&number, Take(sizeof number).data(), sizeof number);
    return number;
  }

  std::size_t ReadCount() {
    const auto count = Read<std::int32_t>();
    // The limit is the size of the whole input and not of what is left, since a run of nulls
    // stands for many values in a few bytes.
    Require(count >= 0 && static_cast<std::size_t>(count) <= maxValues, "an impossible count");
    return count;
  }

  std::string_view ReadText() {
    std::uint64_t length = 0;
    for (int place = 0;; ++place) {
      Require(place < maxLengthBytes, "an impossible length");
      const std::uint64_t byte = Read<std::uint8_t>();
      // Low bits come first. The length 300 arrives as 172 and 2: 172 % 128 gives 44, and 2 << 7
      // adds 256. The fifth byte is shifted by 28, which needs more than 32 bits.
      length |= (byte % lengthContinues) << (place * lengthBitsPerByte);
      if (byte < lengthContinues) break;
    }
    return {reinterpret_cast<const char*>(Take(length).data()), length};
  }

  /// Passes over libraries: a class is known by its name alone.
  RecordType NextRecord() {
    // A library record may precede any other record, even the value of a member, so `ReadValue`
    // comes through here too.
    auto record = Read<RecordType>();
    for (; record == RecordType::BinaryLibrary; record = Read<RecordType>()) {
      Read<ObjectId>();
      ReadText();
    }
    return record;
  }

  ObjectId ReadEntity(RecordType record) {
    Require(++depth <= maxDepth, "objects are nested too deeply");
    const auto id = Read<ObjectId>();
    switch (record) {
      case RecordType::BinaryObjectString:
        Define(id, {.kind = Entity::Kind::String, .text = ReadText()});
        break;
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::SystemClassWithMembersAndTypes:
        ReadInstance(id, ReadClass(record == RecordType::ClassWithMembersAndTypes));
        break;
      case RecordType::ClassWithId:
        ReadInstance(id, ClassOf(Read<ObjectId>()));
        break;
      case RecordType::BinaryArray:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
      case RecordType::ArraySinglePrimitive:
        ReadArray(id, record);
        break;
      default:
        throw FormatError("a record of an unsupported type");
    }
    --depth;
    return id;
  }

  /// Makes room for the entity's values, and returns where that begins.
  std::size_t Define(ObjectId id, Entity entity) {
    // The room is claimed before any member is read, so an object's values stay side by side: with
    // three members it takes slots 0 to 2, and an object nested in it starts at 3.
    entity.first = graph.values.size();
    Require(entity.first + entity.count <= maxValues, "more values than the data can hold");
    Require(graph.entities.emplace(id, entity).second, "an id is used twice");
    // New slots are null by default, which is why `ReadValue` writes nothing for nulls.
    graph.values.resize(entity.first + entity.count);
    return entity.first;
  }

  const Class& ReadClass(bool hasLibrary) {
    // A deque keeps its elements in place as it grows at the end, so the pointers that entities
    // hold to their class stay valid.
    Class& type = graph.classes.emplace_back();
    type.name = ReadText();
    for (std::size_t left = ReadCount(); left > 0; --left) type.members.push_back({ReadText()});
    for (Member& member : type.members) member.type.binary = Read<BinaryType>();
    for (Member& member : type.members) ReadTypeDetails(member.type);
    if (hasLibrary) Read<ObjectId>();
    return type;
  }

  const Class& ClassOf(ObjectId id) const {
    const auto found = graph.entities.find(id);
    // Strings and arrays have no class. An object still being read is already defined, so one
    // nested in it may name it here.
    Require(found != graph.entities.end() && found->second.type, "a class was never described");
    return *found->second.type;
  }

  void ReadTypeDetails(MemberType& type) {
    using enum BinaryType;
    Require(type.binary <= PrimitiveArray, "a member of an unknown type");
    if (type.binary == Primitive || type.binary == PrimitiveArray) {
      type.primitive = Read<PrimitiveType>();
    }
    if (type.binary == SystemClass || type.binary == Class) ReadText();
    if (type.binary == Class) Read<ObjectId>();
  }

  void ReadInstance(ObjectId id, const Class& type) {
    const std::size_t count = type.members.size();
    const std::size_t first =
        Define(id, {.kind = Entity::Kind::Instance, .type = &type, .count = count});
    for (std::size_t i = 0; i < count;) i += ReadValue(type.members[i].type, first + i, count - i);
  }

  void ReadArray(ObjectId id, RecordType record) {
    if (record == RecordType::BinaryArray) {
      Require(Read<std::uint8_t>() == singleArray && ReadCount() == 1, "an unsupported array");
    }
    const std::size_t count = ReadCount();
    MemberType itemType;
    if (record == RecordType::BinaryArray) itemType.binary = Read<BinaryType>();
    if (record == RecordType::ArraySinglePrimitive) itemType.binary = BinaryType::Primitive;
    ReadTypeDetails(itemType);
    const std::size_t first = Define(id, {.kind = Entity::Kind::Array, .count = count});
    for (std::size_t i = 0; i < count;) i += ReadValue(itemType, first + i, count - i);
  }

  /// Fills the value at `place`, and returns how many that covered: a run of nulls covers several,
  /// up to `room`.
  std::size_t ReadValue(const MemberType& type, std::size_t place, std::size_t room) {
    // A member declared as primitive has its bare bytes in the stream, with no record type before
    // them.
    if (type.binary == BinaryType::Primitive) return Put(place, ReadPrimitive(type.primitive));
    switch (const RecordType record = NextRecord()) {
      case RecordType::ObjectNull:
        return 1;
      case RecordType::ObjectNullMultiple256:
        return NullRun(Read<std::uint8_t>(), room);
      case RecordType::ObjectNullMultiple:
        return NullRun(ReadCount(), room);
      case RecordType::MemberPrimitiveTyped:
        return Put(place, ReadPrimitive(Read<PrimitiveType>()));
      case RecordType::MemberReference:
        return Put(place, ReferenceTo(Read<ObjectId>()));
      default:
        return Put(place, ReferenceTo(ReadEntity(record)));
    }
  }

  std::size_t Put(std::size_t place, Value value) {
    graph.values[place] = value;
    return 1;
  }

  static std::size_t NullRun(std::size_t count, std::size_t room) {
    // With five members and the fourth due, `room` is 2: a run of 2 fits, and 3 would go past the
    // object's own slots.
    Require(count > 0 && count <= room, "a run of nulls does not fit");
    return count;
  }

  static Value ReferenceTo(ObjectId id) { return {.kind = Value::Kind::Reference, .target = id}; }

  Value ReadPrimitive(PrimitiveType type) {
    Value value{.kind = Value::Kind::Primitive, .primitive = type};
    const auto bytes = Take(SizeOf(type));
    // Shorter types leave the upper bytes zero, without extending the sign: on a little-endian
    // host an Int16 of -2 becomes 0xFFFE.
    std::memcpy(&value.bits, bytes.data(), bytes.size());
    return value;
  }

  std::span<const std::uint8_t> rest;
  const std::size_t maxValues;
  Graph& graph;
  int depth = 0;
};

Graph::Graph(std::span<const std::uint8_t> bytes) { Parser(bytes, *this).ReadStream(); }

const Entity& Graph::Follow(const Value& reference) const {
  Require(reference.kind == Value::Kind::Reference, "an object is missing");
  const auto found = entities.find(reference.target);
  Require(found != entities.end(), "a reference leads nowhere");
  // Map elements do not move, so equal ids give the same address each time, and `Decoder` uses it
  // to recognise shared records.
  return found->second;
}

}  // namespace nutmeg::data::nrbf
