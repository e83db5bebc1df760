#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace lz {

// A key-value store kept in the file system under a root directory: a database is a
// directory, a table a directory in it, a record a chain of directories derived from its id
// (see IdLevels), and each field of a record one file, field + ".数据", holding nothing but
// the value's bytes: a text as GBK, numbers little-endian, a date-time as a day count (see
// DateTime.h), a truth value as a 4-byte 0 or 1. Files written by earlier versions of the
// client are read as they are.
//
// Operations answer true or false and set error to a message text on failure (some failures
// are quiet); a value out-parameter is changed only on success. A table has to be created
// before values can be written into it; record directories appear on demand.
//
// Names that become path pieces (database, table, field) must not be "." nor contain "..",
// "/", "\" or NUL: such a name is refused like a name with a forbidden symbol, so nothing is ever read or
// written outside the root. What the store creates is private to the user (directories 0700,
// files 0600): it holds the remembered credentials.
//
// An object belongs to one thread. Reads and writes take no lock; they retry briefly to ride
// over a file that someone else is replacing at that moment. AddDouble and AddInt serialise
// through ProcessLock() so that concurrent additions lose nothing.
class TableStore {
public:
    using Bytes = std::vector<std::uint8_t>;

    // The one lock of the process. A std::mutex is constant-initialised, so it exists before
    // any thread can take it.
    static std::mutex& ProcessLock();

    TableStore() = default;
    TableStore(TableStore&&) noexcept = default;
    TableStore& operator=(TableStore&&) noexcept = default;

    // A store with the same root and database selected.
    TableStore Clone() const;
    // Forgets the selection; the store is then not open.
    void Release();

    // Selects root and name (also when the directory exists already, so that CreateTable
    // works afterwards) and creates root/name. True only when root/name was newly created.
    bool CreateDatabase(const std::string& root, const std::string& name, std::string& error);
    // Selects root and name when root/name is a directory; otherwise keeps the selection.
    bool OpenDatabase(const std::string& root, const std::string& name);
    // Removes root/name with everything in it; the selection is not changed.
    bool DeleteDatabase(const std::string& root, const std::string& name);

    bool CreateTable(std::string_view name, std::string& error);
    bool DeleteTable(std::string_view name, std::string& error);

    // Scrubs the value file, then removes it; true when it was removed.
    bool DeleteValue(std::string_view table, std::string_view id, std::string_view field, std::string& error);
    // The record's directory with a trailing "/", or the empty text.
    std::string RecordPath(std::string_view table, std::string_view id, std::string& error) const;

    bool ReadShort(std::string_view table, std::string_view id, std::string_view field, std::int16_t& value,
                   std::string& error) const;
    bool ReadBool(std::string_view table, std::string_view id, std::string_view field, bool& value,
                  std::string& error) const;
    // With an empty id the value becomes the current local date-time (and the result is false).
    bool ReadDateTime(std::string_view table, std::string_view id, std::string_view field, double& days,
                      std::string& error) const;
    bool ReadDouble(std::string_view table, std::string_view id, std::string_view field, double& value,
                    std::string& error) const;
    // The stored text ends at its first zero byte, if it has one.
    bool ReadText(std::string_view table, std::string_view id, std::string_view field, std::string& value,
                  std::string& error) const;
    bool ReadFloat(std::string_view table, std::string_view id, std::string_view field, float& value,
                   std::string& error) const;
    bool ReadLong(std::string_view table, std::string_view id, std::string_view field, std::int64_t& value,
                  std::string& error) const;
    bool ReadInt(std::string_view table, std::string_view id, std::string_view field, std::int32_t& value,
                 std::string& error) const;
    bool ReadByte(std::string_view table, std::string_view id, std::string_view field, std::uint8_t& value,
                  std::string& error) const;
    bool ReadBytes(std::string_view table, std::string_view id, std::string_view field, Bytes& value,
                   std::string& error) const;

    bool WriteShort(std::string_view table, std::string_view id, std::string_view field, std::int16_t value,
                    std::string& error);
    bool WriteByte(std::string_view table, std::string_view id, std::string_view field, std::uint8_t value,
                   std::string& error);
    bool WriteInt(std::string_view table, std::string_view id, std::string_view field, std::int32_t value,
                  std::string& error);
    bool WriteFloat(std::string_view table, std::string_view id, std::string_view field, float value,
                    std::string& error);
    bool WriteBool(std::string_view table, std::string_view id, std::string_view field, bool value,
                   std::string& error);
    bool WriteText(std::string_view table, std::string_view id, std::string_view field,
                   std::string_view value, std::string& error);
    bool WriteBytes(std::string_view table, std::string_view id, std::string_view field, const Bytes& value,
                    std::string& error);
    bool WriteLong(std::string_view table, std::string_view id, std::string_view field, std::int64_t value,
                   std::string& error);
    bool WriteDateTime(std::string_view table, std::string_view id, std::string_view field, double days,
                       std::string& error);
    bool WriteDouble(std::string_view table, std::string_view id, std::string_view field, double value,
                     std::string& error);

    // The type a number was written with. A value file holds bytes only: 4 of them may be
    // an int or a float, 8 a long or a double, so an addition is told which it is.
    enum class NumberType { Byte, Short, Int, Long, Float, Double };

    // Add delta to a stored number of the given type and store the sum as a double
    // (AddDouble) or a 32-bit integer (AddInt). The value must exist and hold at least the
    // type's width. Integer sums wrap around like the platform's.
    bool AddDouble(std::string_view table, std::string_view id, std::string_view field, double delta,
                   std::string& error, NumberType stored = NumberType::Double);
    bool AddInt(std::string_view table, std::string_view id, std::string_view field, std::int32_t delta,
                std::string& error, NumberType stored = NumberType::Int);

private:
    TableStore(const TableStore&) = default;

    std::string root_;
    std::string database_;
};

}  // namespace lz
