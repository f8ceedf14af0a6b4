/*
 * Turns a value graph into indented text for people to read. Dumper appends to one string while
 * write recurses through the nodes: simple values print inline, and complex ones get a number on
 * first sight. A node met again prints only its type and number, which keeps shared nodes short
 * and lets cyclic graphs end. Each nested write starts after the indentation or label its caller
 * has put out, and the caller also adds whatever follows, such as the line end.
 */
#include <charconv>
#include <cmath>
#include <ctime>
#include <unordered_map>

#include "mv/amf/complex.hpp"
#include "mv/amf/dump.hpp"
#include "mv/amf/object.hpp"
#include "text.hpp"

namespace mv::amf {

namespace {

constexpr std::size_t kBytesShown = 32;

class Dumper {
 public:
  std::string run(const Value& value) {
    write(value, 0);
    out_ += '\n';
    // Moving the buffer out leaves the object spent, so each dump needs a new Dumper.
    return std::move(out_);
  }

 private:
  void indent(int level) { out_.append(static_cast<std::size_t>(level) * 2, ' '); }

  void quoted(std::string_view s) {
    static constexpr char digits[] = "0123456789abcdef";
    out_ += '"';
    for (char c : s) {
      const auto u = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        out_ += '\\';
        out_ += c;
      } else if (c == '\n') {
        out_ += "\\n";
      } else if (c == '\t') {
        out_ += "\\t";
      } else if (u < 0x20 || u == 0x7F) {
        // Other control bytes become two hex digits: 0x1B gives \x1b, from 1 and 11. Bytes from
        // 0x80 up pass unchanged, so UTF-8 text stays readable.
        out_ += "\\x";
        out_ += digits[u >> 4];
        out_ += digits[u & 15];
      } else {
        out_ += c;
      }
    }
    out_ += '"';
  }

  void number(double d) {
    char buf[64];
    // Without a precision, to_chars gives the shortest text that reads back as the same double,
    // whatever the locale. It adds no terminator, hence the explicit end; on error nothing is
    // appended.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    out_.append(buf, ec == std::errc() ? end : buf);
  }

  void isoTime(double millis) {
    // Casting NaN, an infinity or a huge number to time_t would be undefined, so such dates show
    // only the raw number already written by the caller.
    if (!std::isfinite(millis) || std::fabs(millis) > 8.64e15) return;
    // Rounding down, not toward zero, keeps the milliseconds non-negative before 1970: -1 gives
    // second -1 and 999 ms, shown as 1969-12-31T23:59:59.999Z.
    const double secondsFloor = std::floor(millis / 1000.0);
    const auto seconds = static_cast<std::time_t>(secondsFloor);
    std::tm tm{};
    if (gmtime_r(&seconds, &tm) == nullptr) return;
    char buf[48];
    const int ms = static_cast<int>(millis - secondsFloor * 1000.0);
    if (std::strftime(buf, sizeof buf, " (%Y-%m-%dT%H:%M:%S", &tm) == 0) return;
    out_ += buf;
    char frac[16];
    std::snprintf(frac, sizeof frac, ".%03dZ)", ms);
    out_ += frac;
  }

  // Names the node; true when it was shown before (then only the reference is written).
  bool head(const Value& value) {
    // The size is read before the insertion, so the first node is #0. Numbering happens before the
    // contents are written, so a node that contains itself is found here and ends as a reference.
    auto [it, added] = numbers_.try_emplace(value.node(), numbers_.size());
    if (!added) out_ += "-> ";
    out_ += typeName(value.type());
    out_ += " #";
    out_ += std::to_string(it->second);
    return !added;
  }

  void members(const Members& list, std::size_t sealed, int level) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Member& m = list.memberAt(i);
      indent(level);
      quoted(m.name);
      // Sealed members occupy the first positions; arrays pass 0, so their named members carry no
      // such mark.
      out_ += i < sealed ? " (sealed): " : ": ";
      write(m.value, level);
      out_ += '\n';
    }
  }

  void items(const std::vector<Value>& list, int level) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      indent(level);
      out_ += cat('[', i, "]: ");
      write(list[i], level);
      out_ += '\n';
    }
  }

  // An empty container is finished here as {} on the same line, so close must get the same flag to
  // avoid a stray brace.
  void open(bool empty) { out_ += empty ? " {}" : " {\n"; }
  void close(bool empty, int level) {
    if (empty) return;
    indent(level);
    out_ += '}';
  }

  template <class T>
  void numberList(const Vector<T>& vector) {
    const std::vector<T>& list = vector.items;
    if (vector.fixed) out_ += " fixed";
    out_ += " [";
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out_ += ", ";
      if constexpr (std::is_same_v<T, double>) {
        number(list[i]);
      } else {
        out_ += std::to_string(list[i]);
      }
    }
    out_ += ']';
  }

  void write(const Value& value, int level) {
    switch (value.type()) {
      case Type::Undefined: out_ += "undefined"; return;
      case Type::Null: out_ += "null"; return;
      case Type::Boolean: out_ += value.asBool() ? "true" : "false"; return;
      case Type::Integer: out_ += cat("integer ", value.asInt()); return;
      case Type::Double:
        out_ += "double ";
        number(value.asDouble());
        return;
      case Type::String:
        out_ += "string ";
        quoted(value.stringRef());
        return;
      default: break;
    }
    if (head(value)) return;
    switch (value.type()) {
      case Type::XmlDocument:
        out_ += ' ';
        quoted(value.as<XmlDocument>()->text);
        break;
      case Type::Xml:
        out_ += ' ';
        quoted(value.as<Xml>()->text);
        break;
      case Type::Date: {
        const double millis = value.as<Date>()->millis;
        out_ += ' ';
        number(millis);
        isoTime(millis);
        break;
      }
      case Type::ByteArray: {
        static constexpr char digits[] = "0123456789abcdef";
        const auto& bytes = value.as<ByteArray>()->bytes;
        out_ += cat(" (", bytes.size(), " bytes)");
        for (std::size_t i = 0; i < bytes.size() && i < kBytesShown; ++i) {
          out_ += ' ';
          out_ += digits[bytes[i] >> 4];
          out_ += digits[bytes[i] & 15];
        }
        if (bytes.size() > kBytesShown) out_ += " ...";
        break;
      }
      case Type::Object: {
        const Object& object = *value.asObject();
        if (!object.className().empty()) {
          out_ += " class ";
          quoted(object.className());
        }
        if (!object.isDynamic()) out_ += " sealed";
        open(object.empty());
        members(object, object.sealedCount(), level + 1);
        close(object.empty(), level);
        break;
      }
      case Type::Array: {
        const Array& array = *value.asArray();
        out_ += cat(" [", array.size(), ']');
        open(array.empty());
        members(array.assoc(), 0, level + 1);
        items(array.dense(), level + 1);
        close(array.empty(), level);
        break;
      }
      case Type::VectorInt: numberList(*value.as<IntVector>()); break;
      case Type::VectorUInt: numberList(*value.as<UIntVector>()); break;
      case Type::VectorDouble: numberList(*value.as<DoubleVector>()); break;
      case Type::VectorObject: {
        const ObjectVector& vector = *value.as<ObjectVector>();
        out_ += " of ";
        quoted(vector.typeName);
        if (vector.fixed) out_ += " fixed";
        out_ += cat(" [", vector.items.size(), ']');
        open(vector.items.empty());
        items(vector.items, level + 1);
        close(vector.items.empty(), level);
        break;
      }
      case Type::Dictionary: {
        const Dictionary& dictionary = *value.as<Dictionary>();
        if (dictionary.weakKeys) out_ += " weak-keys";
        out_ += cat(" [", dictionary.entries.size(), ']');
        open(dictionary.entries.empty());
        for (const auto& [key, item] : dictionary.entries) {
          indent(level + 1);
          // Keys may be complex too and then span several lines, so they use the same nested level
          // as the item.
          write(key, level + 1);
          out_ += " => ";
          write(item, level + 1);
          out_ += '\n';
        }
        close(dictionary.entries.empty(), level);
        break;
      }
      default: break;
    }
  }

  std::string out_;
  // Keyed by node address, which identifies a node only as long as the dumped value stays alive
  // and unchanged.
  std::unordered_map<const void*, std::size_t> numbers_;
};

}  // namespace

std::string dump(const Value& value) { return Dumper().run(value); }

}  // namespace mv::amf
