/*
 * Converts records to and from MS-NRBF, led in both directions by the field list that each record
 * gives through `Fields`. `Encoder` writes breadth first: nested records and lists get an id and a
 * reference at once, and wait in a queue for their own turn. `Decoder` has the whole input parsed
 * into a `Graph` first and then fills records from the root downwards, charging what it makes
 * against an allowance. Both sides keep track of shared records, so one that several pointers lead
 * to is written once and made once.
 */
#include "data/serial/record_binary.h"

#include <cstring>
#include <functional>
#include <queue>

#include "data/records/game_data.h"
#include "data/serial/nrbf_graph.h"
#include "data/serial/nrbf_writer.h"
#include "data/serial/record_traits.h"

namespace nutmeg::data {
namespace {

using namespace nrbf;

constexpr std::string_view libraryName = "Nutmeg";
/// A text or a list that is referred to again and again is copied each time. This bounds what all
/// the copies take, as a multiple of the size of the data.
constexpr std::size_t maxGrowth = 64;

// An enum travels as its own bytes, so its underlying type has to be four bytes wide.
template <class T>
constexpr PrimitiveType primitiveTypeOf = Enum<T> ? PrimitiveType::Int32 : PrimitiveType::None;
template <>
constexpr PrimitiveType primitiveTypeOf<bool> = PrimitiveType::Boolean;
template <>
constexpr PrimitiveType primitiveTypeOf<std::int32_t> = PrimitiveType::Int32;
template <>
constexpr PrimitiveType primitiveTypeOf<std::int64_t> = PrimitiveType::Int64;
template <>
constexpr PrimitiveType primitiveTypeOf<float> = PrimitiveType::Single;
template <>
constexpr PrimitiveType primitiveTypeOf<double> = PrimitiveType::Double;

template <class T>
concept Scalar = primitiveTypeOf<T> != PrimitiveType::None;

/// A field whose type the file leaves open.
using Untyped = std::optional<std::string>;

/// The class of a record, or of the record that `T` points to.
template <class T>
constexpr std::string_view ClassName() {
  if constexpr (isShared<T>) {
    return T::element_type::recordName;
  } else {
    return T::recordName;
  }
}

/// Writes each record and list after the one that refers to it, and a shared record only once.
class Encoder {
 public:
  template <Record T>
  Bytes Encode(const T& root) {
    WriteObject(Writer::rootId, root);
    // Each call can add to the queue, and the entry stays in it while it runs, so it is popped
    // only afterwards.
    for (; !waiting.empty(); waiting.pop()) waiting.front()();
    return writer.Finish();
  }

 private:
  template <Scalar T>
  static MemberType TypeOf(const T&) {
    return {BinaryType::Primitive, primitiveTypeOf<T>};
  }
  static MemberType TypeOf(const std::string&) { return {BinaryType::String}; }
  static MemberType TypeOf(const Untyped&) { return {BinaryType::Object}; }
  static MemberType TypeOf(const std::vector<std::string>&) { return {BinaryType::StringArray}; }
  template <Record T>
  static MemberType TypeOf(const std::shared_ptr<T>&) {
    return {.binary = BinaryType::Class, .className = std::string(T::recordName)};
  }
  template <class Item>
  static MemberType TypeOf(const std::vector<Item>&) {
    return {.binary = BinaryType::Class, .className = std::string(ClassName<Item>()) + "[]"};
  }

  void Write(Scalar auto value) { writer.Primitive(value); }
  // An empty text is written as null, which `Decoder` turns back into an empty text. An `Untyped`
  // keeps the two apart.
  void Write(const std::string& text) { text.empty() ? writer.Null() : writer.String(text); }
  void Write(const Untyped& value) { value ? writer.String(*value) : writer.Null(); }

  template <Record T>
  void Write(const std::shared_ptr<T>& record) {
    if (!record) return writer.Null();
    const auto [entry, isNew] = sharedIds.try_emplace(record.get());
    // The entry exists before the record's own fields are visited, so pointers that form a circle
    // end in a reference.
    if (isNew) entry->second = WriteLater(*record);
    writer.Reference(entry->second);
  }

  void Write(const Record auto& record) { writer.Reference(WriteLater(record)); }

  template <class Item>
  void Write(const std::vector<Item>& list) {
    writer.Reference(WriteLater(list));
  }

  ObjectId WriteLater(const auto& object) {
    const ObjectId id = writer.NewId();
    // Only the address is kept, so everything reachable from the root must stay unchanged and
    // alive until `Encode` returns.
    waiting.emplace([this, id, &object] { WriteObject(id, object); });
    return id;
  }

  template <Record T>
  void WriteObject(ObjectId id, const T& record) {
    const auto [described, isFirst] = describedBy.try_emplace(T::recordName, id);
    if (isFirst) {
      std::vector<Member> members;
      T::Fields(record, [&](std::string_view name, const auto& field) {
        members.push_back({name, TypeOf(field)});
      });
      writer.BeginClass(id, T::recordName, members);
    } else {
      writer.BeginClassLike(id, described->second);
    }
    T::Fields(record, [this](std::string_view, const auto& field) { this->Write(field); });
  }

  template <class Item>
  void WriteObject(ObjectId id, const std::vector<Item>& list) {
    if constexpr (std::is_same_v<Item, std::string>) {
      writer.BeginStringArray(id, list.size());
    } else {
      writer.BeginClassArray(id, list.size(), ClassName<Item>());
    }
    for (const Item& item : list) Write(item);
  }

  Writer writer{libraryName};
  std::queue<std::function<void()>> waiting;
  std::unordered_map<const void*, ObjectId> sharedIds;
  std::unordered_map<std::string_view, ObjectId> describedBy;
};

/// Fills records from a graph, led by their own fields and never by what the data asks for. Members
/// that a record does not know are passed over, and fields that the data lacks keep their defaults.
class Decoder {
 public:
  explicit Decoder(std::span<const std::uint8_t> bytes)
      : graph(bytes), allowance(bytes.size() * maxGrowth) {}

  template <Record T>
  std::shared_ptr<T> Decode() {
    std::shared_ptr<T> root;
    Read(graph.Root(), root);
    return root;
  }

 private:
  static bool IsNull(const Value& value) { return value.kind == Value::Kind::Null; }

  const Entity& Expect(const Value& value, Entity::Kind kind) const {
    const Entity& entity = graph.Follow(value);
    if (entity.kind != kind) throw FormatError("a member is of the wrong kind");
    return entity;
  }

  const Entity& ExpectInstance(const Value& value, std::string_view className) const {
    const Entity& entity = Expect(value, Entity::Kind::Instance);
    if (entity.type->name != className) {
      throw FormatError("found another class in place of " + std::string(className));
    }
    return entity;
  }

  void Spend(std::size_t size) {
    // Comparing before subtracting keeps the unsigned allowance from wrapping. An input of 1000
    // bytes starts with 64000.
    if (size > allowance) throw FormatError("the data unfolds beyond all reason");
    allowance -= size;
  }

  template <Scalar T>
  void Read(const Value& value, T& field) {
    // Types have to match exactly, so an Int32 is refused for a 64-bit field. Nulls and references
    // fail here as well, because their `primitive` is `None`.
    if (value.primitive != primitiveTypeOf<T>) throw FormatError("a member is of the wrong type");
    if constexpr (std::is_same_v<T, bool>) {
      // Any bits but zero mean true; copying them into a bool could give it an invalid
      // representation.
      field = value.bits != 0;
    } else {
      std::memcpy(&field, &value.bits, sizeof field);
    }
  }

  void Read(const Value& value, std::string& text) {
    text = IsNull(value) ? "" : Expect(value, Entity::Kind::String).text;
    Spend(text.size());
  }

  void Read(const Value& value, Untyped& field) {
    if (value.kind != Value::Kind::Reference) return;
    if (graph.Follow(value).kind == Entity::Kind::String) Read(value, field.emplace());
  }

  template <Record T>
  void Read(const Value& value, T& record) {
    const Entity& entity = ExpectInstance(value, T::recordName);
    const std::vector<Member>& members = entity.type->members;
    const std::span<const Value> values = graph.ValuesOf(entity);
    // The members count too, since a search for a missing field looks at all of them.
    Spend(sizeof record + members.size());
    // The members nearly always come in the order of the fields, so each search starts there.
    std::size_t next = 0;
    T::Fields(record, [&](std::string_view name, auto& field) {
      // With members a, x, b and fields a, b, the search for b starts at x and succeeds on the
      // second try. A failed search makes one full lap and ends at the member where it began.
      for (std::size_t tried = 0; tried < members.size(); ++tried, ++next) {
        if (next == members.size()) next = 0;
        if (members[next].name == name) return this->Read(values[next++], field);
      }
    });
  }

  template <Record T>
  void Read(const Value& value, std::shared_ptr<T>& record) {
    record = nullptr;
    if (IsNull(value)) return;
    // The class is checked on every visit, which is what makes the cast below valid for a record
    // made earlier.
    std::shared_ptr<void>& made = sharedRecords[&ExpectInstance(value, T::recordName)];
    const bool isNew = !made;
    if (isNew) made = std::make_shared<T>();
    record = std::static_pointer_cast<T>(made);
    // Filling comes after the record is entered in `sharedRecords`, so a reference back to it
    // finds it instead of recursing without end.
    if (isNew) Read(value, *record);
  }

  /// A list of records holds no nulls.
  template <class Item>
  void Read(const Value& value, std::vector<Item>& list) {
    if (IsNull(value)) return;
    const std::span<const Value> items = graph.ValuesOf(Expect(value, Entity::Kind::Array));
    // Nulls are charged as well, because a few bytes can stand for thousands of them.
    Spend(items.size() * sizeof(std::string));
    for (const Value& item : items) {
      // A null text becomes an empty one and keeps its place; other nulls are dropped, so later
      // items move up.
      if (!IsNull(item) || std::is_same_v<Item, std::string>) Read(item, list.emplace_back());
    }
  }

  const Graph graph;
  std::size_t allowance;
  std::unordered_map<const Entity*, std::shared_ptr<void>> sharedRecords;
};

}  // namespace

template <class T>
Bytes ToBinary(const T& root) {
  return Encoder().Encode(root);
}

template <class T>
std::shared_ptr<T> FromBinary(std::span<const std::uint8_t> bytes) {
  return Decoder(bytes).Decode<T>();
}

// The templates are defined only in this file, so a further root type needs its own lines here.
template Bytes ToBinary(const GameData&);
template Bytes ToBinary(const GameConfig&);
template GameDataPtr FromBinary(std::span<const std::uint8_t>);
template std::shared_ptr<GameConfig> FromBinary(std::span<const std::uint8_t>);

}  // namespace nutmeg::data
