/*
 * Feeds resource texts to the parsers for forms, pick lists, column sets and wizards, and checks
 * the layouts they return. A form becomes a tree under its root, in which containers hold the
 * objects written between their opening line and "end". Malformed text must raise a ResourceError
 * that tells what is wrong.
 */
#include "host/forms/model/resource_layout.h"

#include <gtest/gtest.h>

namespace
{

TEST(FormResource, ReadsRowsColumnsGroupsAndObjects)
{
    Forms::FormLayout form = Forms::ParseForm(R"(# a dialog
form 2004 "Duplicate Record Found"
help HAP_MSIMPORT_DUPLICATES
text "This record already exists. Would you like to:"
group "Choices"
  radio 1 "&Keep existing data" value=1 bound
  radio 2 "&Replace, \"ignoring\" blanks" value=2 bound
end
row
  label "&File:"
  edit 110 max=260 bound
end
buttons
  button 160 "A&pply" default
end
)");
    EXPECT_EQ(form.id, 2004);
    EXPECT_EQ(form.title, "Duplicate Record Found");
    EXPECT_EQ(form.help, "HAP_MSIMPORT_DUPLICATES");
    // The text, the group, the row and the buttons. The form and help lines fill fields of the
    // form instead, and the comment line adds nothing.
    ASSERT_EQ(form.root.children.size(), 4u);
    const Forms::ObjectLayout& group = form.root.children[1];
    EXPECT_EQ(group.kind, Forms::ObjectKind::Group);
    ASSERT_EQ(group.children.size(), 2u);
    // The escaped quotes lose their backslashes, while the "&" stays in the caption.
    EXPECT_EQ(group.children[1].caption, "&Replace, \"ignoring\" blanks");
    // Options written as name=value are read with Number, bare words such as "bound" with Has.
    EXPECT_EQ(group.children[1].Number("value"), 2);
    EXPECT_TRUE(group.children[1].Has("bound"));
    EXPECT_EQ(form.root.children[2].children[1].Number("max"), 260);
    EXPECT_TRUE(form.root.children[3].children[0].Has("default"));
}

TEST(FormResource, NamesTheLineThatIsWrong)
{
    struct Case
    {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"form 1\nwidget 3", "line 2: unknown kind 'widget'"},
        {"form 1\nrow\nlabel \"a\"", "'row' has no 'end'"},
        {"form 1\nend", "line 2: 'end' without a container"},
        {"form 1\nlabel \"open", "line 2: a quote is not closed"},
        {"dialog 1", "line 1: the resource must begin with 'form ID' or 'pane ID'"},
    };
    for (const Case& c : cases)
    {
        try
        {
            Forms::ParseForm(c.text);
            // Reached only when the parser accepts the text, which fails the case.
            ADD_FAILURE() << c.text;
        }
        catch (const Forms::ResourceError& error)
        {
            // A search within the message, so the error may carry more text around the expected
            // part.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(FormResource, ReadsPickListsColumnSetsAndWizards)
{
    auto items = Forms::ParsePickList("picklist 116\nitem 0 \"  Add or Select a Mapping\"\nitem 998 \" < Add New >\"");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].id, 998);
    // Leading blanks inside the quotes are kept.
    EXPECT_EQ(items[0].text, "  Add or Select a Mapping");

    auto columns =
        Forms::ParseColumnSet("columns 1968\ncolumn \"#1331\" check width=3\ncolumn 150 \"Status\" width=10");
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_TRUE(columns[0].check);
    EXPECT_EQ(columns[1].id, 150);
    EXPECT_EQ(columns[1].width, 10);

    Forms::WizardLayout wizard = Forms::ParseWizard("wizard 1990 \"Letters and Envelopes\" first=1904");
    EXPECT_EQ(wizard.firstPane, 1904);
    EXPECT_EQ(wizard.title, "Letters and Envelopes");
}

} // namespace
