// How a line becomes values and a full name becomes its levels.

#include "import_fixture.h"

namespace Testing
{
namespace
{

// Checks the text rules on strings alone, with no company and no data file. Parsed hands one line
// to a delimited reader and copies out as many values as ParseRecord counted, so the result
// outlives the reader. The other tests call the conversion and splitting functions directly and
// compare them with the results expected.
std::vector<std::string> Parsed(const std::string& line)
{
    const Util::TString<char> name("unused.csv");
    ImportDelimitedDataReader reader(&name, nullptr, ',');
    const int count = reader.ParseRecord(line, false);
    std::vector<std::string> values;
    for (int i = 0; i < count; ++i)
        values.emplace_back(reader.GetValue(static_cast<std::uint16_t>(i))->c_str());
    return values;
}

TEST(DelimitedLines, SplitIntoTheirFields)
{
    struct Case
    {
        std::string line;
        std::vector<std::string> values;
    };
    // A comma at the very end opens no further value: "a,b," gives two, while "a,b,," gives a
    // third, empty one. A quote that is never closed stays as text, and the comma after it still
    // splits.
    const Case cases[] = {
        {"a,\"b, comma, c\",d", {"a", "b, comma, c", "d"}},
        {"\"x \"\"hi\"\" there\"", {"x \"hi\" there"}},
        // An empty quoted field and one that ends in a doubled quote close where they end.
        {"x,\"\",y", {"x", "", "y"}},
        {"\"ends \"\"\"\"\",next", {"ends \"\"", "next"}},
        {"\"quote at end \"\"\",z", {"quote at end \"", "z"}},
        {"a,b,", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a,b,,", {"a", "b", ""}},
        {"\"never closed,b", {"\"never closed", "b"}},
        {"  Smith  ,x", {"Smith", "x"}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(Parsed(each.line), each.values) << each.line;
    // By its commas this line has 300 values, the last one not blank, yet the count must stop at
    // kMaxColumns.
    EXPECT_EQ(Parsed(std::string(299, ',') + "z").size(), ImportDataReader::kMaxColumns);
}

TEST(DelimitedLines, ReadTextThatIsNoUtf8AsWindows1252)
{
    // The byte E9 alone is not valid UTF-8, so the whole text is converted, 80 becoming the euro
    // sign. Text that is already UTF-8 must come back unchanged, or its accents would be encoded
    // twice.
    EXPECT_EQ(AsUtf8("Caf\xE9 \x80"), "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(AsUtf8("Caf\xC3\xA9"), "Caf\xC3\xA9");
}

TEST(FullNames, SplitIntoNameAndParent)
{
    struct Case
    {
        const char* full;
        const char* name;
        const char* parent;
    };
    // The name is the last level that has text. Blanks around it and colons next to the split are
    // dropped, but an empty level further up stays in the parent, as in "Acme::Kitchen".
    const Case cases[] = {
        {"Acme", "Acme", ""},
        {"Acme:Kitchen:Floor", "Floor", "Acme:Kitchen"},
        {" Acme : Kitchen ", "Kitchen", "Acme"},
        {"Acme:Kitchen:", "Kitchen", "Acme"},
        {"Acme::Floor", "Floor", "Acme"},
        {"Acme::Kitchen:Floor", "Floor", "Acme::Kitchen"},
        {":Acme:Floor", "Floor", ":Acme"},
    };
    for (const Case& each : cases)
    {
        Util::TString<char> name, parent;
        ImportRecord::SplitFullName(each.full, name, parent);
        EXPECT_STREQ(name.c_str(), each.name) << each.full;
        EXPECT_STREQ(parent.c_str(), each.parent) << each.full;
    }
}

TEST(ColumnLetters, NameTheColumnsOfAWorksheet)
{
    char letters[3];
    for (const auto& [column, expected] : {std::pair{1U, "A"}, {26U, "Z"}, {27U, "AA"}, {52U, "AZ"}, {256U, "IV"}})
    {
        ASSERT_TRUE(ImportDataReader::GetColumnLetters(column, letters, sizeof letters));
        EXPECT_STREQ(letters, expected);
    }
    EXPECT_FALSE(ImportDataReader::GetColumnLetters(0, letters, sizeof letters));
    EXPECT_FALSE(ImportDataReader::GetColumnLetters(257, letters, sizeof letters));
}

} // namespace
} // namespace Testing
