/*
 * Exercises the XML record layer at three levels: whole records turned into document text and read
 * back, single scalars formatted and parsed, and XmlDataMgr working on real files. The record
 * types declared first are only test input; each passes its fields by name to a visitor through
 * Fields, and that one listing serves both writing and reading. The document and scalar tests stay
 * in memory. The file tests share a fixture that points the process-wide private and package
 * folders at a fresh directory before each test and resets them afterwards.
 */
#include "records/xml_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "records/test_dirs.h"

namespace fh {
namespace {

// The nested record. Its defaults are neither zero nor empty, so a value left over from
// construction can be told from one that was read.
struct XInner {
    static constexpr const char* kClass = "XInner";
    int a = 1;
    Str s = "内";
    template <class F>
    void Fields(F&& f) {
        f("a", a);
        f("s", s);
    }
};

// Holds a field of each kind the round trip covers: numbers, text, date, list, array, dictionary,
// nested record and a reference to its own type. Several defaults are deliberately distinctive (3,
// "文字", {1, 2}), because tests decide by them whether a field came from the file or from the
// constructor.
struct XAll {
    static constexpr const char* kClass = "XAll";
    int i = 3;
    int64_t big = 0;
    float f = 0.5f;
    double d = 0;
    bool b = true;
    Str s = "文字";
    // Stays null in the tests here, so its element must be missing from the text and the field
    // must still be null after reading.
    Str none;
    DateTime t;
    List<int> li = List<int>::New({1, 2});
    Arr<float> af;
    List<Str> ls;
    List<Ref<XInner>> lr;
    Ref<XInner> one;
    // Created up front, so tests can call Add at once and an untouched record writes an empty
    // element. The next field, dl, starts null and has to be created before use.
    Dict<int, int> di = New<SerizlizerDictionary<int, int>>();
    Dict<int, List<Ref<XInner>>> dl;
    // Makes the type recursive, which the nesting, depth and cycle tests depend on.
    Ref<XAll> next;
    template <class F>
    void Fields(F&& fn) {
        fn("i", i);
        fn("big", big);
        fn("f", f);
        fn("d", d);
        fn("b", b);
        fn("s", s);
        fn("none", none);
        fn("t", t);
        fn("li", li);
        fn("af", af);
        fn("ls", ls);
        fn("lr", lr);
        fn("one", one);
        fn("di", di);
        fn("dl", dl);
        fn("next", next);
    }
};

struct Small {
    static constexpr const char* kClass = "Small";
    int n = 0;
    Str name;
    Dict<int, int> items = New<SerizlizerDictionary<int, int>>();
    template <class F>
    void Fields(F&& f) {
        // Elements appear in the order of these calls: the first test expects n before items, so
        // reordering them changes the document.
        f("n", n);
        f("name", name);
        f("items", items);
    }
};

// Compares the complete text, so indentation, the declaration and the final line break are part of
// what is fixed. A null name leaves no element. The dictionary is a flat run of key, value, key,
// value: the pairs 1→10 and 2→3 become four int elements with no wrapper around a pair.
TEST(XmlDocument, WritesTheSerializersShape) {
    auto s = New<Small>();
    s->n = 5;
    s->items->Add(1, 10);
    s->items->Add(2, 3);
    auto text = xml::ToDocument(s);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<Small xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <n>5</n>\n"
              "  <items>\n"
              "    <int>1</int>\n"
              "    <int>10</int>\n"
              "    <int>2</int>\n"
              "    <int>3</int>\n"
              "  </items>\n"
              "</Small>\n");
}

TEST(XmlDocument, ValuesOfClassTypeAreWrittenAsDocumentRoots) {
    auto a = New<XAll>();
    a->dl = New<SerizlizerDictionary<int, List<Ref<XInner>>>>();
    // Null is treated by position. A null item in the list and the null list under key 8 both
    // become xsi:nil elements, since dropping them would shift the items or leave a key without
    // its value; a null field is simply left out.
    a->dl->Add(7, List<Ref<XInner>>::New({New<XInner>(), nullptr}));
    a->dl->Add(8, nullptr);
    auto text = xml::ToDocument(a);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("<dl>\n    <int>7</int>\n    <ArrayOfXInner xmlns:xsi=\"http://www.w3.org/2001/"
                         "XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
                         "      <XInner>\n        <a>1</a>\n        <s>内</s>\n      </XInner>\n"
                         "      <XInner xsi:nil=\"true\" />\n    </ArrayOfXInner>\n    <int>8</int>\n"
                         "    <ArrayOfXInner xsi:nil=\"true\" xmlns:xsi=\"http://www.w3.org/2001/"
                         "XMLSchema-instance\" />\n  </dl>"),
              std::string::npos)
        << *text;
    // Null fields are left out; an empty dictionary is an empty element.
    EXPECT_EQ(text->find("<none"), std::string::npos);
    EXPECT_EQ(text->find("<one"), std::string::npos);
    EXPECT_NE(text->find("<di />"), std::string::npos);
}

TEST(XmlDocument, TypeNames) {
    EXPECT_EQ(xml::RootName<int>(), "int");
    EXPECT_EQ(xml::RootName<bool>(), "boolean");
    EXPECT_EQ(xml::RootName<List<int>>(), "ArrayOfInt");
    EXPECT_EQ(xml::RootName<Arr<Str>>(), "ArrayOfString");
    EXPECT_EQ(xml::RootName<List<List<int>>>(), "ArrayOfArrayOfInt");
    EXPECT_EQ(xml::RootName<List<Ref<XInner>>>(), "ArrayOfXInner");
    // Two vocabularies meet here. Array names capitalise the schema name, so int gives ArrayOfInt,
    // while a dictionary's name spells its arguments the CLR way, giving Int32 and, for the list
    // inside it, ArrayOfInt32.
    EXPECT_EQ((xml::RootName<Dict<int, List<int>>>()), "SerizlizerDictionaryOfInt32ArrayOfInt32");
    // For a generic type ClrName gives the bare name and the number of type arguments, not the
    // arguments themselves; an array names its element type instead.
    EXPECT_EQ(xml::ClrName<List<int>>(), "List`1");
    EXPECT_EQ(xml::ClrName<Arr<int>>(), "Int32[]");
    EXPECT_EQ((xml::ClrName<Dict<int, int>>()), "SerizlizerDictionary`2");
}

TEST(XmlDocument, RoundTripsEveryKind) {
    auto a = New<XAll>();
    // The extremes catch detours through a narrower type: the magnitude of the smallest int does
    // not fit a positive int, and the largest int64_t cannot pass through a double unchanged.
    a->i = std::numeric_limits<int>::min();
    a->big = std::numeric_limits<int64_t>::max();
    // 2.2 has no exact binary form, so enough digits must be written to get the same float back.
    // 1e-300 lies below the range of float and would come back as 0 if it went through one.
    a->f = 2.2f;
    a->d = 1e-300;
    a->b = false;
    // An XML reader folds a literal CR LF into a single LF, so the carriage return has to be
    // written in escaped form to survive. The markup characters need escaping as well.
    a->s = "行一\r\n行二 & <三> \"四\"";
    // The last seven digits are the fraction of a second in ticks of 100 ns, .1234567, so any
    // rounding to milliseconds would show.
    a->t = DateTime{637000000001234567, DateTime::kUtc};
    // The constructor's list is {1, 2}. An empty list must therefore be written as an element;
    // left out, it would come back with two items.
    a->li = List<int>::New({});
    a->af = Arr<float>::New({1.5f, -0.0f, std::numeric_limits<float>::infinity()});
    // Text, null and empty text side by side: the last two must stay different after reading.
    a->ls = List<Str>::New({Str("x"), Str(), Str("")});
    a->lr = List<Ref<XInner>>::New({New<XInner>(), nullptr});
    (*a->lr)[0]->a = 42;
    a->one = New<XInner>();
    a->one->s = Str();
    a->di->Add(9, 1);
    a->di->Add(-4, 2);
    a->next = New<XAll>();
    a->next->i = 77;
    auto text = xml::ToDocument(a);
    ASSERT_TRUE(text);
    auto back = xml::FromDocument<XAll>(*text);
    ASSERT_TRUE(back) << back.message();
    auto& r = *back.value();
    EXPECT_EQ(r.i, a->i);
    EXPECT_EQ(r.big, a->big);
    EXPECT_EQ(r.f, 2.2f);
    EXPECT_EQ(r.d, 1e-300);
    EXPECT_FALSE(r.b);
    EXPECT_EQ(r.s, a->s);
    EXPECT_TRUE(r.none.null());
    EXPECT_EQ(r.t, a->t);
    EXPECT_EQ(r.t.kind, DateTime::kUtc);
    ASSERT_TRUE(r.li);
    EXPECT_TRUE(r.li->empty());
    ASSERT_EQ(r.af.Length(), 3);
    EXPECT_TRUE(std::isinf((*r.af)[2]));
    ASSERT_EQ(r.ls.Count(), 3);
    EXPECT_EQ((*r.ls)[0], "x");
    EXPECT_TRUE((*r.ls)[1].null());
    EXPECT_FALSE((*r.ls)[2].null());
    ASSERT_EQ(r.lr.Count(), 2);
    EXPECT_EQ((*r.lr)[0]->a, 42);
    EXPECT_FALSE((*r.lr)[1]);
    ASSERT_TRUE(r.one);
    EXPECT_EQ(r.one->s, "内") << "a null text is left out and the constructor's stays";
    // The keys come back in the order they were added, 9 before -4, not sorted.
    EXPECT_EQ(r.di->Keys(), (std::vector<int>{9, -4}));
    EXPECT_EQ(r.di->Get(-4), 2);
    ASSERT_TRUE(r.next);
    EXPECT_EQ(r.next->i, 77);
    EXPECT_FALSE(r.next->next);
}

// Blank-only texts are easily lost as formatting between tags, and bare line ends are normalised.
// Each text goes through both a field and a list item. For the empty text, an omitted element
// would leave the constructor's "文字" in place and fail the comparison.
TEST(XmlDocument, TextsKeepTheirBlanksAndLineEnds) {
    for (const char* text : {"  ", "\r\n", " 前后 ", "\t", "a\r\nb", ""}) {
        auto a = New<XAll>();
        a->s = text;
        a->ls = List<Str>::New({Str(text)});
        auto doc = xml::ToDocument(a);
        ASSERT_TRUE(doc);
        auto back = xml::FromDocument<XAll>(*doc);
        ASSERT_TRUE(back) << back.message();
        EXPECT_EQ(back.value()->s, text);
        EXPECT_EQ((*back.value()->ls)[0], text);
    }
}

// Appending to the constructor's list would give {1, 2, 5}. The text also shows that the
// declaration and the namespace attributes are optional when reading.
TEST(XmlDocument, AListFromTheFileReplacesTheConstructorsList) {
    auto back = xml::FromDocument<XAll>("<XAll><li><int>5</int></li></XAll>");
    ASSERT_TRUE(back) << back.message();
    EXPECT_EQ(*back.value()->li, std::vector<int>{5});
}

TEST(XmlDocument, EmptyDictionaryElementAddsNothing) {
    auto back = xml::FromDocument<Small>("<Small><items/><n>4</n></Small>");
    ASSERT_TRUE(back) << back.message();
    EXPECT_EQ(back.value()->items->Count(), 0);
    EXPECT_EQ(back.value()->n, 4);  // the element after the dictionary is still read
}

TEST(XmlDocument, DamagedDocumentsAreErrors) {
    // Each row breaks one thing. 2147483648 is one above the largest int, the repeated key gives 1
    // first the value 2 and then 3, and 30 February does not exist even in a leap year.
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"not xml", "<Small><n>1</n>"},
        {"empty", ""},
        {"wrong root", "<Other><n>1</n></Other>"},
        {"not a number", "<Small><n>abc</n></Small>"},
        {"int overflow", "<Small><n>2147483648</n></Small>"},
        {"repeated key", "<Small><items><int>1</int><int>2</int><int>1</int><int>3</int></items></Small>"},
        {"key without value", "<Small><items><int>1</int></items></Small>"},
        {"wrong key element", "<Small><items><string>1</string><int>2</int></items></Small>"},
        {"bad bool", "<XAll><b>yes</b></XAll>"},
        {"bad date", "<XAll><t>2024-02-30T00:00:00</t></XAll>"},
        {"bad float", "<XAll><f>1.5.5</f></XAll>"},
    };
    for (const auto& c : cases) {
        // The root element picks the record type, since the bool, date and float rows need fields
        // that Small lacks. The error code is checked for the Small rows only, and only once the
        // read has failed.
        if (std::string_view(c.text).starts_with("<XAll")) {
            EXPECT_FALSE(xml::FromDocument<XAll>(c.text)) << c.what;
        } else {
            auto r = xml::FromDocument<Small>(c.text);
            EXPECT_FALSE(r) << c.what;
            if (!r) {
                EXPECT_EQ(r.code(), ErrorCode::invalid) << c.what;
            }
        }
    }
}

// The document is well formed and each level matches the field next, so its depth of 2000 is the
// only ground for refusing it.
TEST(XmlDocument, DeepNestingIsRefused) {
    std::string text;
    for (int k = 0; k < 2000; ++k) text += "<next>";
    for (int k = 0; k < 2000; ++k) text += "</next>";
    auto r = xml::FromDocument<XAll>("<XAll>" + text + "</XAll>");
    EXPECT_FALSE(r);
}

TEST(XmlDocument, CyclesAndUnwritableTextsAreErrors) {
    auto a = New<XAll>();
    a->next = New<XAll>();
    a->next->next = a;
    EXPECT_FALSE(xml::ToDocument(a));
    // Breaking the ring makes the same record writable again, which shows that the cycle caused
    // the error and that the failed attempt left the record usable.
    a->next->next = nullptr;
    EXPECT_TRUE(xml::ToDocument(a));
    // XML 1.0 has no way to hold this control character, not even as a character reference, so
    // writing must fail instead of producing an unreadable file.
    a->s = std::string("bell\x07");
    EXPECT_FALSE(xml::ToDocument(a));
    EXPECT_FALSE(xml::ToDocument(Ref<XAll>()));
}

TEST(XmlScalars, Table) {
    EXPECT_EQ(xml::FormatScalar(0.5f), "0.5");
    EXPECT_EQ(xml::FormatScalar(2.0f), "2");
    EXPECT_EQ(xml::FormatScalar(-std::numeric_limits<float>::infinity()), "-INF");
    EXPECT_EQ(xml::FormatScalar(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(xml::FormatScalar(true), "true");
    EXPECT_EQ(xml::FormatScalar(DateTime{0, DateTime::kUnspecified}), "0001-01-01T00:00:00");
    EXPECT_EQ(xml::FormatScalar(DateTime{DateTime::kMaxTicks, DateTime::kUtc}),
              "9999-12-31T23:59:59.9999999Z");
    // Ticks run at 10,000,000 a second, so 5,000,000 make half a second. Trailing zeros of the
    // fraction are dropped, giving .5, and only the UTC kind adds Z.
    EXPECT_EQ(xml::FormatScalar(DateTime{DateTime::kUnixEpochTicks + 5'000'000, DateTime::kUtc}),
              "1970-01-01T00:00:00.5Z");
    int32_t i = 0;
    EXPECT_TRUE(xml::ParseScalar(" +12 ", i));
    EXPECT_EQ(i, 12);
    bool b = false;
    EXPECT_TRUE(xml::ParseScalar("1", b));
    EXPECT_TRUE(b);
    float f = 0;
    EXPECT_TRUE(xml::ParseScalar("1E+20", f));
    EXPECT_EQ(f, 1e20f);
    DateTime t;
    // The fraction is read as a decimal, so .25 means 250 milliseconds, not 25. Without a suffix
    // the kind is unspecified; the numeric offset further down yields a local time.
    EXPECT_TRUE(xml::ParseScalar("2024-02-29T12:30:00.25", t));
    EXPECT_EQ(t.kind, DateTime::kUnspecified);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Millisecond(), 250);
    EXPECT_TRUE(xml::ParseScalar("2024-01-01T00:00:00+08:00", t));
    EXPECT_EQ(t.kind, DateTime::kLocal);
    // In turn: 29 February in a common year, a date without a time, hour 24, an incomplete offset,
    // and year 0, which precedes the first year DateTime can hold.
    for (const char* bad : {"2023-02-29T00:00:00", "2024-01-01", "2024-01-01T24:00:00",
                            "2024-01-01T00:00:00+8", "0000-01-01T00:00:00"})
        EXPECT_FALSE(xml::ParseScalar(bad, t)) << bad;
}

// Formatting and parsing must undo each other in whatever zone the machine uses, so no offset is
// expected by value.
TEST(XmlScalars, LocalTimesReadBackAsTheSameWallTime) {
    DateTime local{638000000000000000, DateTime::kLocal};
    DateTime back;
    ASSERT_TRUE(xml::ParseScalar(xml::FormatScalar(local), back));
    EXPECT_EQ(back, local);
    EXPECT_EQ(back.kind, DateTime::kLocal);
}

// The data folders are process-wide settings, hence the reset in TearDown. SetUp creates no Xml
// folder in either place, and the SaveData1 test relies on its absence.
class XmlDataMgrFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = testing::FreshTestDir("xml_store");
        fs::create_directories(root_ / "private");
        fs::create_directories(root_ / "package");
        SetPrivateDataDir(root_ / "private");
        SetPackageDataDir(root_ / "package");
    }
    void TearDown() override { ResetDataDirs(); }
    fs::path root_;
};

TEST_F(XmlDataMgrFiles, MissingFilesGiveANewRecordWithConstructorValues) {
    auto& m = XmlDataMgr::Instance();
    // A missing file counts as success for both loaders; only a file that exists but cannot be
    // read is an error.
    for (auto r : {m.LoadData<XAll>("无"), m.LoadData1<XAll>("无")}) {
        ASSERT_TRUE(r) << r.message();
        EXPECT_EQ(r.value()->i, 3);
        EXPECT_EQ(r.value()->s, "文字");
        EXPECT_EQ(*r.value()->li, (std::vector<int>{1, 2}));
    }
}

TEST_F(XmlDataMgrFiles, SaveAndLoadInThePrivateFolderWithPackageFallback) {
    auto& m = XmlDataMgr::Instance();
    auto s = New<Small>();
    s->n = 11;
    // The capture must be alive before SaveData runs, because the path is looked for in what that
    // call logs.
    Log::Capture cap;
    ASSERT_TRUE(m.SaveData(s, "设置"));
    EXPECT_TRUE(cap.Contains((root_ / "private" / "设置.xml").string()));
    EXPECT_TRUE(FileExists(root_ / "private" / "设置.xml"));
    auto back = m.LoadData<Small>("设置");
    ASSERT_TRUE(back);
    EXPECT_EQ(back.value()->n, 11);

    // Written to the package folder alone, so reading 8 can only come from the fallback.
    ASSERT_TRUE(WriteFileAtomic(root_ / "package" / "包.xml", "<Small><n>8</n></Small>"));
    auto fromPackage = m.LoadData<Small>("包");
    ASSERT_TRUE(fromPackage);
    EXPECT_EQ(fromPackage.value()->n, 8);
}

TEST_F(XmlDataMgrFiles, SaveData1NeedsTheXmlFolderAndLoadData1PrefersThePrivateOne) {
    auto& m = XmlDataMgr::Instance();
    auto s = New<Small>();
    s->n = 1;
    EXPECT_FALSE(m.SaveData1(s, "表"));  // no folder is created
    EXPECT_FALSE(fs::exists(root_ / "package" / "Xml"));
    fs::create_directories(root_ / "package" / "Xml");
    ASSERT_TRUE(m.SaveData1(s, "表"));
    EXPECT_EQ(m.LoadData1<Small>("表").value()->n, 1);
    fs::create_directories(root_ / "private" / "Xml");
    // Both folders now hold a file of this name, 1 in the package and 2 in the private one, so the
    // value read tells which was preferred.
    ASSERT_TRUE(WriteFileAtomic(root_ / "private" / "Xml" / "表.xml", "<Small><n>2</n></Small>"));
    EXPECT_EQ(m.LoadData1<Small>("表").value()->n, 2);
}

TEST_F(XmlDataMgrFiles, DamagedFileIsAnErrorNamingThePath) {
    auto& m = XmlDataMgr::Instance();
    ASSERT_TRUE(WriteFileAtomic(root_ / "private" / "坏.xml", "<Small><n>"));
    auto r = m.LoadData<Small>("坏");
    ASSERT_FALSE(r);
    EXPECT_NE(r.message().find("坏.xml"), std::string::npos);
    // A save that cannot be written leaves the old file whole.
    auto s = New<Small>();
    // This character cannot be written in XML, so the save fails on the record's content and not
    // on the folder.
    s->name = std::string("\x01");
    EXPECT_FALSE(m.SaveData(s, "坏"));
    EXPECT_EQ(ReadFile(root_ / "private" / "坏.xml").value(), "<Small><n>");
}

}  // namespace
}  // namespace fh
