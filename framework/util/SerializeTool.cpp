/*
 * Stores ordered JSON values as XML, tagged binary or indented JSON text, and reads the XML and
 * binary forms back. Writers build the whole output in memory and only then call
 * WriteFileAtomically, so a value that cannot be encoded leaves the target file untouched. Readers
 * load the whole file and rebuild the value recursively. WriteElement and ReadElement mirror each
 * other, as do Encode and Decoder, so a format change must be made on both sides. Failure is a
 * false return with a reason in error; a reader's output may then be partly filled.
 */
#include "framework/util/SerializeTool.h"

#include <fcntl.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// ---------------------------------------------------------------- XML

bool IsNameStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
// Bytes from 0x80 up count as name characters, which lets multi-byte UTF-8 letters through. A
// colon does not, so the key "a:b" is no element name here.
bool IsNameChar(unsigned char c) { return IsNameStart(c) || std::isdigit(c) || c == '-' || c == '.'; }

bool IsElementName(const std::string& key) {
    if (key.empty() || !IsNameStart(static_cast<unsigned char>(key[0]))) return false;
    for (unsigned char c : key)
        if (!IsNameChar(c)) return false;
    // XML reserves names that begin with "xml" in any case. Setting bit 0x20 folds ASCII capitals:
    // 'X' is 0x58 and becomes 0x78, 'x'.
    if (key.size() >= 3 && (key[0] | 0x20) == 'x' && (key[1] | 0x20) == 'm' && (key[2] | 0x20) == 'l') return false;
    return true;
}

// XML 1.0 has no way to write control characters below 0x20 other than tab, line feed and carriage
// return, not even escaped, so such text is refused before a file is made.
bool CheckXmlText(const std::string& text, const std::string& where, std::string& error) {
    for (unsigned char c : text) {
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            error = where + ": the text holds a character XML cannot represent (code " + std::to_string(c) + ")";
            return false;
        }
    }
    return true;
}

// Adds value under parent as one element and recurses for arrays and objects. A key that cannot be
// an element name moves into an attribute: "level 2" with the value 5 becomes <Entry key="level 2"
// type="number">5</Entry>. `where` is the path shown in errors, such as Root.items[2]. The
// document owns the nodes, so an early return leaks nothing.
bool WriteElement(tinyxml2::XMLDocument& doc, tinyxml2::XMLNode& parent, const std::string& key, const Json& value,
                  const std::string& where, std::string& error) {
    tinyxml2::XMLElement* e = nullptr;
    if (IsElementName(key)) {
        e = doc.NewElement(key.c_str());
    } else {
        if (!CheckXmlText(key, where, error)) return false;
        e = doc.NewElement("Entry");
        e->SetAttribute("key", key.c_str());
    }
    parent.InsertEndChild(e);
    switch (value.type()) {
        case Json::value_t::null:
            e->SetAttribute("type", "null");
            return true;
        case Json::value_t::boolean:
            e->SetAttribute("type", "bool");
            e->SetText(value.get<bool>() ? "true" : "false");
            return true;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            e->SetAttribute("type", "number");
            // JSON's own spelling of the number, which ReadElement gives back to the JSON parser;
            // 1.0 is written as "1.0" and so stays a floating-point value.
            e->SetText(value.dump().c_str());
            return true;
        case Json::value_t::string: {
            const std::string& s = value.get_ref<const std::string&>();
            if (!CheckXmlText(s, where, error)) return false;
            // Strings are the one kind without a type attribute. An empty one gets no text either;
            // ReadElement turns the missing type into "string" and the missing text into "".
            if (!s.empty()) e->SetText(s.c_str());
            return true;
        }
        case Json::value_t::array:
            e->SetAttribute("type", "array");
            for (size_t i = 0; i < value.size(); ++i)
                if (!WriteElement(doc, *e, "Item", value[i], where + "[" + std::to_string(i) + "]", error))
                    return false;
            return true;
        case Json::value_t::object:
            e->SetAttribute("type", "object");
            for (const auto& [k, v] : value.items())
                if (!WriteElement(doc, *e, k, v, where + "." + k, error)) return false;
            return true;
        default:
            error = where + ": a value of this kind has no XML form";
            return false;
    }
}

bool ReadElement(const tinyxml2::XMLElement& e, Json& out, const std::string& where, std::string& error) {
    const char* type = e.Attribute("type");
    // Must stay in step with WriteElement, which leaves the attribute off strings.
    const std::string kind = type ? type : "string";
    const char* text = e.GetText();
    if (kind == "string") {
        out = text ? text : "";
    } else if (kind == "null") {
        out = nullptr;
    } else if (kind == "bool") {
        std::string t = text ? text : "";
        // The match is exact: "True" or "1" is an error, not a guess.
        if (t != "true" && t != "false") {
            error = where + ": expected true or false, got \"" + t + "\"";
            return false;
        }
        out = t == "true";
    } else if (kind == "number") {
        Json parsed;
        engine::Json::ParseFailure failure;
        // Parsing alone is not enough, since text such as true or [1] is valid JSON too; is_number
        // turns those away.
        if (!engine::Json::ParseText(text ? text : "", parsed, failure) || !parsed.is_number()) {
            error = where + ": expected a number, got \"" + std::string(text ? text : "") + "\"";
            return false;
        }
        out = std::move(parsed);
    } else if (kind == "array") {
        out = Json::array();
        size_t i = 0;
        // Position alone decides the index; the names of the child elements are not looked at.
        for (const tinyxml2::XMLElement* c = e.FirstChildElement(); c; c = c->NextSiblingElement(), ++i) {
            Json item;
            if (!ReadElement(*c, item, where + "[" + std::to_string(i) + "]", error)) return false;
            out.push_back(std::move(item));
        }
    } else if (kind == "object") {
        out = Json::object();
        for (const tinyxml2::XMLElement* c = e.FirstChildElement(); c; c = c->NextSiblingElement()) {
            const char* keyAttr = c->Attribute("key");
            // Both tests are needed. A member really called "Entry" is a valid element name and is
            // written without a key attribute, so its own name is the key.
            std::string key = (std::strcmp(c->Name(), "Entry") == 0 && keyAttr) ? keyAttr : c->Name();
            Json member;
            if (!ReadElement(*c, member, where + "." + key, error)) return false;
            // If a key occurs twice, the later value replaces the earlier one.
            out[key] = std::move(member);
        }
    } else {
        error = where + ": unknown type \"" + kind + "\"";
        return false;
    }
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    std::ifstream in(path, std::ios::binary);  // read-only
    if (!in) {
        error = "cannot open the file for reading";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file is no failure here: it yields empty bytes, and the parser or the magic check
    // then rejects it.
    if (in.bad()) {
        error = "reading the file failed";
        return false;
    }
    bytes = ss.str();
    return true;
}

// ---------------------------------------------------------------- binary

void PutU32(std::string& out, uint32_t v) {
    // Lowest byte first whatever the machine's own order: 258 is written as 02 01 00 00.
    // Decoder::U32 reads the same order.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
// The length prefix takes the place of a terminator, so the text may contain zero bytes. "Hi"
// becomes 02 00 00 00 48 69.
void PutBytes(std::string& out, const std::string& s) {
    PutU32(out, static_cast<uint32_t>(s.size()));
    out += s;
}

// Writes a tag byte, then the payload, if the kind has one. {"a": true} becomes 08, the count 01
// 00 00 00, the key length 01 00 00 00, 61 for "a", and 02 for true. The tags are the file format:
// Decoder::Value tests for the same numbers, and renumbering them would make existing files
// unreadable.
bool Encode(std::string& out, const Json& v, std::string& error) {
    switch (v.type()) {
        case Json::value_t::null:
            out.push_back(0);
            return true;
        case Json::value_t::boolean:
            out.push_back(v.get<bool>() ? 2 : 1);
            return true;
        case Json::value_t::number_integer:
            out.push_back(3);
            // The cast keeps the two's complement bits, so -1 is written as eight FF bytes and the
            // decoder's cast back restores the sign.
            PutU64(out, static_cast<uint64_t>(v.get<int64_t>()));
            return true;
        case Json::value_t::number_unsigned:
            out.push_back(4);
            PutU64(out, v.get<uint64_t>());
            return true;
        case Json::value_t::number_float: {
            out.push_back(5);
            double d = v.get<double>();
            uint64_t bits;
            // Copies the bit pattern, so the double comes back exactly, with no rounding through
            // text.
            std::memcpy(&bits, &d, sizeof bits);
            PutU64(out, bits);
            return true;
        }
        case Json::value_t::string:
            out.push_back(6);
            PutBytes(out, v.get_ref<const std::string&>());
            return true;
        case Json::value_t::array:
            out.push_back(7);
            PutU32(out, static_cast<uint32_t>(v.size()));
            for (const Json& item : v)
                if (!Encode(out, item, error)) return false;
            return true;
        case Json::value_t::object:
            out.push_back(8);
            PutU32(out, static_cast<uint32_t>(v.size()));
            for (const auto& [k, item] : v.items()) {
                PutBytes(out, k);
                if (!Encode(out, item, error)) return false;
            }
            return true;
        default:
            error = "a value of this kind has no binary form";
            return false;
    }
}

// Reads a byte string front to back through the cursor pos_. It keeps only a reference, so the
// string must outlive the decoder. pos_ never passes the end, which is why the unsigned
// subtraction bytes_.size() - pos_ in the length checks cannot wrap.
class Decoder {
public:
    explicit Decoder(const std::string& bytes) : bytes_(bytes) {}

    // depth: the arrays and objects around the value; one more may open up to engine::Json::MaxDepth.
    bool Value(Json& out, std::string& error, int depth = 0) {
        uint8_t tag;
        if (!U8(tag)) return Fail(error, "truncated");
        switch (tag) {
            case 0:
                out = nullptr;
                return true;
            case 1:
                out = false;
                return true;
            case 2:
                out = true;
                return true;
            case 3: {
                uint64_t v;
                if (!U64(v)) return Fail(error, "truncated");
                out = static_cast<int64_t>(v);
                return true;
            }
            case 4: {
                uint64_t v;
                if (!U64(v)) return Fail(error, "truncated");
                // Stored as unsigned, unlike tag 3, so the number kind survives along with the
                // value.
                out = v;
                return true;
            }
            case 5: {
                uint64_t bits;
                if (!U64(bits)) return Fail(error, "truncated");
                double d;
                std::memcpy(&d, &bits, sizeof d);
                out = d;
                return true;
            }
            case 6: {
                std::string s;
                if (!Bytes(s)) return Fail(error, "truncated");
                out = std::move(s);
                return true;
            }
            case 7: {
                // Bounds the recursion, so a deeply nested file gives an error instead of
                // exhausting the stack. A plain value at this depth still passes; only a further
                // array or object is refused.
                if (depth >= engine::Json::MaxDepth) return TooDeep(error);
                uint32_t n;
                if (!U32(n)) return Fail(error, "truncated");
                out = Json::array();
                // The count comes from the file and reserves no memory. Each item needs at least
                // its tag byte, so a count larger than the data ends in "truncated".
                for (uint32_t i = 0; i < n; ++i) {
                    Json item;
                    if (!Value(item, error, depth + 1)) return false;
                    out.push_back(std::move(item));
                }
                return true;
            }
            case 8: {
                if (depth >= engine::Json::MaxDepth) return TooDeep(error);
                uint32_t n;
                if (!U32(n)) return Fail(error, "truncated");
                out = Json::object();
                for (uint32_t i = 0; i < n; ++i) {
                    std::string key;
                    if (!Bytes(key)) return Fail(error, "truncated");
                    Json item;
                    if (!Value(item, error, depth + 1)) return false;
                    out[key] = std::move(item);
                }
                return true;
            }
            default:
                return Fail(error, "unknown tag " + std::to_string(tag));
        }
    }
    bool AtEnd() const { return pos_ == bytes_.size(); }
    bool Expect(const char* magic, size_t n) {
        // A mismatch leaves the cursor where it was. The length is passed in because the magic has
        // no terminating zero.
        if (bytes_.size() - pos_ < n || bytes_.compare(pos_, n, magic, n) != 0) return false;
        pos_ += n;
        return true;
    }

private:
    static bool TooDeep(std::string& error) {
        return Fail(error, "nested deeper than " + std::to_string(engine::Json::MaxDepth) + " levels");
    }
    static bool Fail(std::string& error, const std::string& why) {
        // Keeps the first reason: text already in error is not overwritten.
        if (error.empty()) error = why;
        return false;
    }
    bool U8(uint8_t& v) {
        if (pos_ >= bytes_.size()) return false;
        v = static_cast<uint8_t>(bytes_[pos_++]);
        return true;
    }
    bool U32(uint32_t& v) {
        if (bytes_.size() - pos_ < 4) return false;
        v = 0;
        // The inner cast to uint8_t matters where char is signed: a byte FF would otherwise widen
        // to FFFFFFFF and spoil the higher bytes.
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[pos_++])) << (8 * i);
        return true;
    }
    bool U64(uint64_t& v) {
        if (bytes_.size() - pos_ < 8) return false;
        v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(bytes_[pos_++])) << (8 * i);
        return true;
    }
    bool Bytes(std::string& s) {
        uint32_t n;
        // The length is checked against what is left before anything is copied, so a false length
        // cannot cause a huge allocation.
        if (!U32(n) || bytes_.size() - pos_ < n) return false;
        s.assign(bytes_, pos_, n);
        pos_ += n;
        return true;
    }

    const std::string& bytes_;
    size_t pos_ = 0;
};

// Built from single characters so that sizeof gives 4; a string literal would add a terminating
// zero to the header.
constexpr char BinaryMagic[] = {'K', 'M', 'B', 0x01};

}  // namespace

// ---------------------------------------------------------------- files

bool SerializeTool::WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error) {
    static std::atomic<unsigned> counter{0};
    if (path.empty()) {
        error = "no file path";
        return false;
    }
    // The process id and the counter keep concurrent writers from sharing a temporary file. It
    // lies beside the target because rename cannot cross file systems.
    const std::string tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::string("cannot create the file: ") + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    bool ok = true;
    while (done < bytes.size()) {
        // One write may take fewer bytes than asked, so the loop goes on from done. A call
        // interrupted by a signal is repeated.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::string("writing failed: ") + std::strerror(errno);
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    // Flushed before the rename; otherwise a crash could leave the final name on a file whose data
    // never reached the disk.
    if (ok && ::fsync(fd) != 0) {
        error = std::string("flushing failed: ") + std::strerror(errno);
        ok = false;
    }
    // close comes first in the condition so that the descriptor is released after a failed write
    // too; `ok` then keeps the earlier error from being replaced.
    if (::close(fd) != 0 && ok) {
        error = std::string("closing failed: ") + std::strerror(errno);
        ok = false;
    }
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        error = std::string("cannot replace the file: ") + std::strerror(errno);
        ok = false;
    }
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

bool SerializeTool::WriteXml(const std::string& path, const std::string& rootName, const Json& value,
                             std::string& error) {
    tinyxml2::XMLDocument doc;
    doc.InsertFirstChild(doc.NewDeclaration());
    if (!WriteElement(doc, doc, rootName, value, rootName, error)) return false;
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    // CStrSize counts the terminating zero, which must not end up in the file.
    return WriteFileAtomically(path, std::string(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1)), error);
}

bool SerializeTool::ReadXml(const std::string& path, Json& value, std::string& error) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes, error)) return false;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS) {
        error = std::string("malformed XML: ") + (doc.ErrorStr() ? doc.ErrorStr() : "");
        return false;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root) {
        error = "no root element";
        return false;
    }
    // The root's name is not compared with anything; it only starts the path in error messages.
    return ReadElement(*root, value, root->Name(), error);
}

bool SerializeTool::WriteBinary(const std::string& path, const Json& value, std::string& error) {
    std::string bytes(BinaryMagic, sizeof BinaryMagic);
    if (!Encode(bytes, value, error)) return false;
    return WriteFileAtomically(path, bytes, error);
}

bool SerializeTool::ReadBinary(const std::string& path, Json& value, std::string& error) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes, error)) return false;
    Decoder decoder(bytes);
    if (!decoder.Expect(BinaryMagic, sizeof BinaryMagic)) {
        error = "not a binary record file";
        return false;
    }
    if (!decoder.Value(value, error)) return false;
    // A valid record must end exactly at the end of the file. value is already filled by now, so
    // the return value decides whether to use it.
    if (!decoder.AtEnd()) {
        error = "trailing bytes after the record";
        return false;
    }
    return true;
}

bool SerializeTool::WriteJson(const std::string& path, const Json& value, std::string& error) {
    std::string text;
    try {
        // dump throws when a string is not valid UTF-8; the catch turns that into the usual false
        // and message, before any file is touched.
        text = value.dump(2);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return WriteFileAtomically(path, text, error);
}
