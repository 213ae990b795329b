#include "host/forms/model/pick_list.h"

#include "host/forms/model/resources.h"

#include <algorithm>
#include <cstring>

namespace Forms
{

const PickListTag::Item* FindItem(const PickListTag& list, LONG id)
{
    for (const PickListTag::Item& item : list.items)
        if (item.id == id)
            return &item;
    return nullptr;
}

bool TextBefore(const std::string& left, const std::string& right)
{
    auto fold = [](unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c; };
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                        [&](char a, char b) { return fold(a) < fold(b); });
}

} // namespace Forms

PickListTag* PickListNew()
{
    return new PickListTag;
}

PickListTag* PickListIDLoadResource(HINSTANCE module, SHORT listId)
{
    std::optional<std::vector<Forms::PickListItem>> items = Forms::LoadPickList(module, listId);
    if (!items)
        return nullptr;
    auto* list = new PickListTag;
    for (const Forms::PickListItem& item : *items)
        list->items.push_back({item.id, item.text});
    return list;
}

BOOL PickListAddItem(PickListTag* list, const char* text, LONG itemId)
{
    if (list == nullptr)
        return FALSE;
    list->items.push_back({itemId, text != nullptr ? text : ""});
    return TRUE;
}

void PickListClear(PickListTag* list)
{
    if (list != nullptr)
        list->items.clear();
}

void PickListSortItems(PickListTag* list, SHORT first, SHORT)
{
    if (list == nullptr || first < 0 || static_cast<std::size_t>(first) >= list->items.size())
        return;
    std::stable_sort(
        list->items.begin() + first, list->items.end(),
        [](const PickListTag::Item& a, const PickListTag::Item& b) { return Forms::TextBefore(a.text, b.text); });
}

LONG PickListGetItemCount(PickListTag* list)
{
    return list == nullptr ? 0 : static_cast<LONG>(list->items.size());
}

BOOL PickListGetNthItemText(PickListTag* list, LONG index, char* text, LONG size)
{
    bool inside = list != nullptr && index >= 0 && static_cast<std::size_t>(index) < list->items.size();
    const PickListTag::Item* item = inside ? &list->items[static_cast<std::size_t>(index)] : nullptr;
    if (text != nullptr && size > 0)
        text[0] = 0;
    if (item == nullptr || text == nullptr || size <= 0)
        return FALSE;
    // Never cut inside a character: drop the continuation bytes of a sequence that doesn't fit whole.
    std::size_t length = std::min(item->text.size(), static_cast<std::size_t>(size - 1));
    while (length > 0 && length < item->text.size() && (static_cast<unsigned char>(item->text[length]) & 0xC0) == 0x80)
        --length;
    std::memcpy(text, item->text.data(), length);
    text[length] = 0;
    return TRUE;
}

BOOL PickListDeleteItemID(PickListTag* list, LONG itemId)
{
    if (list == nullptr)
        return FALSE;
    auto found = std::find_if(list->items.begin(), list->items.end(),
                              [&](const PickListTag::Item& item) { return item.id == itemId; });
    if (found == list->items.end())
        return FALSE;
    list->items.erase(found);
    return TRUE;
}

void PickListDelete(PickListTag* list)
{
    delete list;
}
