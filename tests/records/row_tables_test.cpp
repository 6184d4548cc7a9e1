/*
 * Builds binary table files in memory and checks how they decode into rows, and how the loaded
 * tables are registered. The RowTables tests pass bytes from TableBytes straight to Decode and
 * touch no files. The RowTablesFiles tests write such bytes into a fresh package folder and go
 * through LoadTable and GetTable on the shared RowTables instance. That instance outlives a test,
 * so its tableDic is emptied before and after each one. A bad file must give an error and leave
 * the tables already registered as they were.
 */
#include "records/row_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "records/test_dirs.h"

namespace fh {
namespace {

// Builds table files the way the exporter lays them out.
struct TableBytes {
    std::string b;
    TableBytes& I32(int32_t v) {
        // Lowest byte first: 258 becomes 02 01 00 00. The cast to unsigned makes the shift well
        // defined for negative values too.
        for (int k = 0; k < 4; ++k)
            b.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF));
        return *this;
    }
    TableBytes& F32(float f) {
        int32_t v;
        // Copies the bits as they are: 1.5f goes out as the integer 0x3FC00000, with no rounding.
        std::memcpy(&v, &f, 4);
        return I32(v);
    }
    TableBytes& Byte(uint8_t v) {
        b.push_back(static_cast<char>(v));
        return *this;
    }
    TableBytes& Text(std::string_view s) {
        // The length counts bytes, not characters: "甲" is written as 3 and then its three UTF-8
        // bytes.
        I32(static_cast<int32_t>(s.size()));
        b.append(s);
        return *this;
    }
    // A file opens with the row count and the name of the field that serves as the key.
    TableBytes& Header(int32_t count, std::string_view key) { return I32(count).Text(key); }
    TableBytes& SkillRow(int id, std::string_view d1, std::string_view d2 = "", std::string_view d3 = "") {
        // Rows carry no field names or lengths, so these calls must keep to the order and width of
        // SkillDesc's fields. One value too many or too few would shift whatever follows.
        I32(id).I32(1).I32(2).Text(d1).Text(d2).Text(d3);
        return I32(10).I32(20).I32(3).I32(4).I32(5);
    }
};

// A row class with a boolean and a field the format does not carry.
struct FlagRow {
    static constexpr const char* kClass = "FlagRow";
    int id = 0;
    bool on = false;
    int64_t big = 77;  // no bytes: keeps its constructor value
    float f = 0;
    template <class F>
    void Fields(F&& fn) {
        // The order of these calls is the order of the bytes. big takes no bytes, so a row is 4
        // for id, 1 for on and 4 for f, 9 in all.
        fn("id", id);
        fn("on", on);
        fn("big", big);
        fn("f", f);
    }
};
struct FlagContainer {
    static constexpr const char* kClass = "FlagContainer";
    Dict<int, Ref<FlagRow>> dataDic = New<SerizlizerDictionary<int, Ref<FlagRow>>>();
    template <class F>
    void Fields(F&& fn) {
        fn("dataDic", dataDic);
    }
};

TEST(RowTables, DecodesSkillRowsInFileOrder) {
    TableBytes t;
    t.Header(2, "id").SkillRow(7, "甲", "", "丙").SkillRow(3, "乙");
    t.b += "trailing bytes are ignored";
    auto table = RowTables::Decode<SkillDescContainer, SkillDesc>(t.b);
    ASSERT_TRUE(table) << table.message();
    auto& dic = *table.value()->dataDic;
    // Keys keep the order of the file, 7 before 3, and are not sorted.
    EXPECT_EQ(dic.Keys(), (std::vector<int>{7, 3}));
    auto row = dic.Get(7);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->desc1, "甲");
    EXPECT_FALSE(row->desc2.null());  // a byte count of 0 is "", not an absent text
    EXPECT_EQ(row->desc2, "");
    EXPECT_EQ(row->desc3, "丙");
    EXPECT_EQ(row->mode2, 2);
    EXPECT_EQ(row->mmax, 5);
}

// Any non-zero byte is true, which 2 and 255 show. If big took bytes from the file, f and the rows
// after it would be read from the wrong place.
TEST(RowTables, BooleansAndUncarriedFields) {
    TableBytes t;
    t.Header(3, "id");
    t.I32(1).Byte(2).F32(1.5f);
    t.I32(2).Byte(0).F32(-2);
    t.I32(3).Byte(255).F32(0);
    auto table = RowTables::Decode<FlagContainer, FlagRow>(t.b);
    ASSERT_TRUE(table) << table.message();
    auto& d = *table.value()->dataDic;
    EXPECT_TRUE(d.Get(1)->on);  // byte 2 is true
    EXPECT_FALSE(d.Get(2)->on);
    EXPECT_TRUE(d.Get(3)->on);
    EXPECT_FLOAT_EQ(d.Get(1)->f, 1.5f);
    EXPECT_EQ(d.Get(2)->big, 77);
}

// A negative row count is read as no rows, unlike a negative text length, which is an error.
TEST(RowTables, EmptyAndNegativeCountsGiveEmptyContainers) {
    for (int count : {0, -5}) {
        TableBytes t;
        t.Header(count, "id");
        auto table = RowTables::Decode<SkillDescContainer, SkillDesc>(t.b);
        ASSERT_TRUE(table) << count;
        EXPECT_EQ(table.value()->dataDic->Count(), 0);
    }
}

// Each of the two bad bytes turns into its own U+FFFD (EF BF BD). The text is repaired and the row
// kept, and the table still loads.
TEST(RowTables, InvalidUtf8BecomesReplacementCharacters) {
    TableBytes t;
    t.Header(1, "id").SkillRow(1, "a\xFF\xC0z");
    auto table = RowTables::Decode<SkillDescContainer, SkillDesc>(t.b);
    ASSERT_TRUE(table);
    EXPECT_EQ(table.value()->dataDic->Get(1)->desc1, "a\xEF\xBF\xBD\xEF\xBF\xBDz");
}

TEST(RowTables, DamagedFilesAreErrors) {
    // Two rows and nothing after them, so any cut, even of the last byte, takes away something the
    // header promised.
    auto good = [] {
        TableBytes t;
        t.Header(2, "id").SkillRow(1, "一").SkillRow(2, "二");
        return t.b;
    }();
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::vector<Case> cases;
    // Every proper prefix that cuts into the header or a row.
    for (size_t n = 0; n < good.size(); ++n) cases.push_back({"prefix", good.substr(0, n)});
    // The key length has to be checked on its own: -1 is no length, and 0x7FFFFFFF is far more
    // than the two bytes that follow.
    cases.push_back({"negative key length", TableBytes().I32(1).I32(-1).b});
    cases.push_back({"huge key length", TableBytes().I32(1).I32(0x7FFFFFFF).Text("id").b});
    // The count promises 2147483647 rows and the file holds one, so the count can't be taken at
    // its word.
    cases.push_back({"huge row count", TableBytes().Header(0x7FFFFFFF, "id").SkillRow(1, "x").b});
    // The key must name a field of the row, and one of the dictionary's key type: desc1 exists but
    // is text, not int. Two rows with the same key are refused too, rather than the later one
    // winning.
    cases.push_back({"unknown key", TableBytes().Header(1, "nope").SkillRow(1, "x").b});
    cases.push_back({"key of another type", TableBytes().Header(1, "desc1").SkillRow(1, "x").b});
    cases.push_back({"duplicate key", TableBytes().Header(2, "id").SkillRow(4, "x").SkillRow(4, "y").b});
    {
        TableBytes t;
        // The three ints fill the fields before the first text, so -4 lands where its length is
        // read.
        t.Header(1, "id").I32(1).I32(1).I32(1).I32(-4);
        cases.push_back({"negative text length", t.b});
        TableBytes u;
        u.Header(1, "id").I32(1).I32(1).I32(1).I32(1 << 30).Text("short");
        cases.push_back({"text past the end", u.b});
    }
    for (const auto& c : cases) {
        auto table = RowTables::Decode<SkillDescContainer, SkillDesc>(c.bytes);
        EXPECT_FALSE(table) << c.what << " (" << c.bytes.size() << " bytes)";
        if (!table) {
            // Whatever the damage, callers get the same error code.
            EXPECT_EQ(table.code(), ErrorCode::invalid) << c.what;
        }
    }
}

class RowTablesFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = testing::FreshTestDir("row_tables");
        fs::create_directories(dir_ / "Binary");
        // From here on LoadTable looks for its files under this folder, in Binary.
        SetPackageDataDir(dir_);
        RowTables::Instance().tableDic.clear();
    }
    void TearDown() override {
        // The folders are global settings, so they are put back for tests that run later.
        ResetDataDirs();
        RowTables::Instance().tableDic.clear();
    }
    void Write(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(WriteFileAtomic(dir_ / "Binary" / (name + ".qbxw"), bytes));
    }
    fs::path dir_;
};

// A missing file is no error: the load succeeds, but GetTable gives nothing and no empty entry is
// left behind.
TEST_F(RowTablesFiles, MissingFileRegistersNothing) {
    auto& r = RowTables::Instance();
    EXPECT_FALSE(r.GetTable<SkillDescContainer>());  // nothing before any load
    // The extra parentheses are needed: the macro would otherwise split its argument at the comma
    // between the template arguments.
    EXPECT_TRUE((r.LoadTable<SkillDescContainer, SkillDesc>()));
    EXPECT_FALSE(r.GetTable<SkillDescContainer>());
    EXPECT_TRUE(r.tableDic.empty());
}

// Without a name the file is called after the row class. The registry goes by the container class
// instead, so loading another file for that class replaces the table and leaves one entry.
TEST_F(RowTablesFiles, LoadsByRowClassOrGivenNameAndKeepsTheLatest) {
    auto& r = RowTables::Instance();
    Write("SkillDesc", TableBytes().Header(1, "id").SkillRow(1, "first").b);
    Write("其他", TableBytes().Header(1, "id").SkillRow(2, "second").b);
    ASSERT_TRUE((r.LoadTable<SkillDescContainer, SkillDesc>()));
    auto first = r.GetTable<SkillDescContainer>();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->dataDic->ContainsKey(1));
    ASSERT_TRUE((r.LoadTable<SkillDescContainer, SkillDesc>("其他")));
    auto second = r.GetTable<SkillDescContainer>();
    ASSERT_TRUE(second);
    // The first table is still held here, so this compares two live objects.
    EXPECT_NE(first, second);
    EXPECT_EQ(second->dataDic->Keys(), std::vector<int>{2});
    EXPECT_EQ(r.tableDic.size(), 1u);
}

TEST_F(RowTablesFiles, DamagedFileLeavesTheRegistryAsItWas) {
    auto& r = RowTables::Instance();
    Write("SkillDesc", TableBytes().Header(1, "id").SkillRow(1, "ok").b);
    ASSERT_TRUE((r.LoadTable<SkillDescContainer, SkillDesc>()));
    auto before = r.GetTable<SkillDescContainer>();
    // The header now promises two rows and one is there, so the decode fails at the end of the
    // file.
    Write("SkillDesc", TableBytes().Header(2, "id").SkillRow(1, "ok").b);
    auto res = r.LoadTable<SkillDescContainer, SkillDesc>();
    EXPECT_FALSE(res);
    EXPECT_NE(res.message().find("SkillDesc.qbxw"), std::string::npos) << res.message();
    // The very same object as before, so the failed load neither removed nor rebuilt the table.
    EXPECT_EQ(r.GetTable<SkillDescContainer>(), before);
}

// The entry's real class is checked, not just its name. A container of another class gives null
// instead of being handed out as the wrong type.
TEST_F(RowTablesFiles, GetTableOfAnotherClassUnderTheNameGivesNothing) {
    auto& r = RowTables::Instance();
    r.tableDic[SkillDescContainer::kClass] = New<FlagContainer>();
    EXPECT_FALSE(r.GetTable<SkillDescContainer>());
}

}  // namespace
}  // namespace fh
