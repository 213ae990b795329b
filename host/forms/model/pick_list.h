#pragma once

#include "include/host/forms/pick_lists.h"

#include <string>
#include <vector>

struct PickListTag
{
    struct Item
    {
        LONG id;
        std::string text;
    };
    std::vector<Item> items;
};

namespace Forms
{

/// The item of an id, or null.
const PickListTag::Item* FindItem(const PickListTag& list, LONG id);
/// Compares texts by their bytes, ignoring the case of ASCII letters only, so that the order never depends on a
/// locale and leading blanks sort first.
bool TextBefore(const std::string& left, const std::string& right);

} // namespace Forms
