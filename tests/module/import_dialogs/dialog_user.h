#pragma once

// A user at the import's windows: for each window that opens, the next of the steps queued for its form does what a
// person would (types, chooses, clicks) and may look at what the window shows. Messages are remembered and answered
// from a queue.

#include "host/forms/model/front_end.h"
#include "host/forms/model/object.h"
#include "host/forms/model/pick_list.h"
#include "host/forms/model/session.h"
#include "host/forms/model/window.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Testing
{

class DialogUser final : public Forms::FrontEnd
{
public:
    using Step = std::function<void(Forms::Window&)>;

    void On(SHORT formId, Step step) { m_steps[formId].push_back(std::move(step)); }

    void RunModal(Forms::Window& window) override
    {
        std::deque<Step>& steps = m_steps[window.FormId()];
        if (steps.empty())
        {
            ADD_FAILURE() << "window " << window.FormId() << " was not expected";
            window.Close();
            return;
        }
        Step step = std::move(steps.front());
        steps.pop_front();
        step(window);
        Forms::Session::Get().Idle();
        if (!window.IsClosed())
        {
            ADD_FAILURE() << "window " << window.FormId() << " was left open";
            window.Close();
        }
    }
    SHORT Ask(Forms::MessageRequest& message) override
    {
        asked.push_back(message.text);
        if (answers.empty())
            return 1;
        const SHORT answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<std::string> ChooseFile(const Forms::FileRequest&) override { return file; }
    std::optional<std::string> ChooseFolder(const std::string&) override { return std::nullopt; }

    bool AllStepsTaken() const
    {
        for (const auto& [form, steps] : m_steps)
            if (!steps.empty())
                return false;
        return true;
    }

    std::vector<std::string> asked;
    std::deque<SHORT> answers;
    std::optional<std::string> file;

private:
    std::map<SHORT, std::deque<Step>> m_steps;
};

// What a person does and sees, by object id.

inline Forms::Object& At(Forms::Window& window, SHORT id)
{
    Forms::Object* object = window.Find(id);
    EXPECT_NE(object, nullptr) << "object " << id;
    return *object;
}

inline bool Click(Forms::Window& window, SHORT id)
{
    const bool done = window.Click(At(window, id));
    Forms::Session::Get().Idle();
    return done;
}

/// Chooses the item of a pick list by its text.
inline bool Choose(Forms::Window& window, SHORT id, const std::string& text)
{
    Forms::Object& object = At(window, id);
    if (PickListTag* list = object.List())
        for (const PickListTag::Item& item : list->items)
            if (item.text == text)
                return window.ChooseItem(object, item.id);
    ADD_FAILURE() << "no item \"" << text << "\" in " << id;
    return false;
}

inline std::vector<std::string> Items(Forms::Window& window, SHORT id)
{
    std::vector<std::string> texts;
    if (PickListTag* list = At(window, id).List())
        for (const PickListTag::Item& item : list->items)
            texts.push_back(item.text);
    return texts;
}

/// The cells of a table, row by row.
inline std::vector<std::vector<std::string>> TableRows(Forms::Window& window, SHORT id, LONG columns)
{
    std::vector<std::vector<std::string>> rows;
    Forms::Object& table = At(window, id);
    for (LONG row = 0; row < window.TableRowCount(table); ++row)
    {
        rows.emplace_back();
        for (LONG column = 0; column < columns; ++column)
            rows.back().push_back(window.TableCell(table, row, column));
    }
    return rows;
}

/// The cells of a list, row by row.
inline std::vector<std::vector<std::string>> ListRows(Forms::Window& window, SHORT id)
{
    std::vector<std::vector<std::string>> rows;
    Forms::Object& list = At(window, id);
    for (LONG row = 0; row < window.RowCount(list); ++row)
        rows.push_back(window.RowCells(list, row));
    return rows;
}

} // namespace Testing
