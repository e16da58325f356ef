#pragma once
// Saves records to files as XML, binary or indented JSON, and reads them back. A record is any type
// with a JSON mapping (KM_JSON, engine/Json.h); all three forms carry exactly that mapping's members.
//
// Files are written to a temporary file beside the target and renamed into place, so a failed or
// interrupted write never leaves a truncated file; reading opens the file read-only.
//
// XML form: the root element is the record's mapped name; each member is a child element of its
// name. Strings are the element text; other kinds carry a type attribute:
//   <Food type="object">
//     <Name>Cake</Name> <Id type="number">3</Id> <Hot type="bool">true</Hot> <Note type="null"/>
//     <Parts type="array"><Item type="number">1</Item><Item type="number">2</Item></Parts>
//     <Prices type="object"><Entry key="1" type="number">5</Entry></Prices>
//   </Food>
// A map key that is not a valid element name is written as an Entry element with a key attribute.
// Text with characters XML 1.0 cannot hold (control characters other than tab, line feed and carriage
// return) is refused.
//
// Binary form (all integers little-endian):
//   file   = "KMB" 0x01 value
//   value  = tag:u8 payload
//     0 null | 1 false | 2 true                         (no payload)
//     3 signed integer   i64        4 unsigned integer u64        5 floating point f64
//     6 string           len:u32 bytes (UTF-8)
//     7 array            count:u32 value*count
//     8 object           count:u32 (keyLen:u32 keyBytes value)*count   (members in mapping order)

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/singleton/TypeName.h"

class SerializeTool {
public:
    /// Names the type for the untyped-looking XmlDeserialize(path, SerializeTool::Type<T>{}).
    template <class T>
    struct Type {};

    /// Writes obj as XML; false with "此类无法转换成 XML：" + type + " , " + reason on failure.
    template <class T>
    static bool XmlSerialize(const std::string& path, const T& obj) {
        std::string error;
        if (WriteXml(path, RootName<T>(), engine::Json::ToJson(obj), error)) return true;
        engine::Log::Error("此类无法转换成 XML：" + FullName<T>() + " , " + error);
        return false;
    }

    /// Reads an object of the given type; nothing with "此 XML 文件无法转成二进制数据: " + path + " , " + reason.
    template <class T>
    static std::optional<T> XmlDeserialize(const std::string& filePath, Type<T>) {
        std::string error;
        if (auto value = ReadXmlAs<T>(filePath, error)) return value;
        engine::Log::Error("此 XML 文件无法转成二进制数据: " + filePath + " , " + error);
        return std::nullopt;
    }

    /// Reads a T; nothing with "此 XML 文件无法转成二进制：" + path + " , " + reason.
    template <class T>
    static std::optional<T> XmlDeserialize(const std::string& filePath) {
        std::string error;
        if (auto value = ReadXmlAs<T>(filePath, error)) return value;
        engine::Log::Error("此 XML 文件无法转成二进制：" + filePath + " , " + error);
        return std::nullopt;
    }

    /// Does nothing and gives nothing.
    template <class T>
    static std::optional<T> XmlDeserializeRun(const std::string&) {
        return std::nullopt;
    }

    /// Writes obj in the binary form; false with "此类无法转换成二进制：" + type + " , " + reason.
    template <class T>
    static bool BinarySerialize(const std::string& filePath, const T& obj) {
        std::string error;
        if (WriteBinary(filePath, engine::Json::ToJson(obj), error)) return true;
        engine::Log::Error("此类无法转换成二进制：" + FullName<T>() + " , " + error);
        return false;
    }

    /// Reads the binary form back; nothing with "此二进制文件无法读取：" + path + " , " + reason.
    template <class T>
    static std::optional<T> BinaryDeserialize(const std::string& filePath) {
        std::string error;
        nlohmann::ordered_json json;
        if (ReadBinary(filePath, json, error)) {
            T value{};
            if (engine::Json::FromJson(json, value, &error)) return value;
        }
        engine::Log::Error("此二进制文件无法读取：" + filePath + " , " + error);
        return std::nullopt;
    }

    /// Writes data as indented JSON. Logs nothing: a failure is the caller's to report, through the
    /// result and *error.
    template <class T>
    static bool JsonSerialize(const std::string& fullPath, const T& data, std::string* error = nullptr) {
        std::string reason;
        bool ok = WriteJson(fullPath, engine::Json::ToJson(data), reason);
        if (!ok && error) *error = reason;
        return ok;
    }

    // --- the forms on parsed JSON (used by the templates above)
    static bool WriteXml(const std::string& path, const std::string& rootName, const nlohmann::ordered_json& value,
                         std::string& error);
    static bool ReadXml(const std::string& path, nlohmann::ordered_json& value, std::string& error);
    static bool WriteBinary(const std::string& path, const nlohmann::ordered_json& value, std::string& error);
    static bool ReadBinary(const std::string& path, nlohmann::ordered_json& value, std::string& error);
    static bool WriteJson(const std::string& path, const nlohmann::ordered_json& value, std::string& error);
    /// Writes bytes to a temporary file beside `path` and renames it into place.
    static bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

private:
    template <class T>
    static std::optional<T> ReadXmlAs(const std::string& filePath, std::string& error) {
        nlohmann::ordered_json json;
        if (!ReadXml(filePath, json, error)) return std::nullopt;
        T value{};
        if (!engine::Json::FromJson(json, value, &error)) return std::nullopt;
        return value;
    }

    template <class T>
    static std::string RootName() {
        if constexpr (engine::Json::IsMapped<T>)
            return engine::Json::TypeName<T>();
        else
            return "Value";
    }

    template <class T>
    static std::string FullName() {
        if constexpr (HasTypeFullName<T> || engine::HasStaticType<T>)
            return TypeNameOf<T>::Full();
        else
            return RootName<T>();
    }
};
