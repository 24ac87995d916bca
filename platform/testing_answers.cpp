// The answer queues and logs behind message boxes and popup menus in headless runs.
#include "platform/testing_answers.h"
#include "platform/internal/bridge.h"
#include "platform/internal/menu_internal.h"
#include "platform/testing_core.h"

#include <deque>

namespace {

struct answer_state {
    std::deque<plat_box_answer> box_answers;
    std::deque<plat_popup_answer> popup_answers;
    std::vector<plat_message_box_record> box_log;
    std::vector<plat_popup_menu_record> popup_log;
};

answer_state& answers()
{
    static answer_state state;
    return state;
}

std::string describe(const plat_box_answer& answer)
{
    std::string line = "message box answer ";
    if (answer.key == plat_box_key::enter)
        line += "Enter";
    else if (answer.key == plat_box_key::escape)
        line += "Esc";
    else
        line += std::to_string(answer.result);
    if (!answer.text_contains.empty())
        line += " for text \"" + answer.text_contains + "\"";
    if (!answer.caption_contains.empty())
        line += " for caption \"" + answer.caption_contains + "\"";
    return line;
}

// A test that ends with answers left over expected questions that never came.
void on_test_reset(bool at_end)
{
    std::string unused = plat_answers_unused();
    plat_answers_reset();
    if (at_end && !unused.empty())
        plat_fail("answers left unused at the end of the test:\n%s", unused.c_str());
}

const bool reset_hook_registered = (plat_testing_on_reset(on_test_reset), true);

} // namespace

void plat_answer_message_box(const plat_box_answer& answer)
{
    answers().box_answers.push_back(answer);
}

void plat_answer_message_box(int result)
{
    plat_box_answer answer;
    answer.result = result;
    plat_answer_message_box(answer);
}

const std::vector<plat_message_box_record>& plat_message_box_log()
{
    return answers().box_log;
}

void plat_answer_popup_menu(const plat_popup_answer& answer)
{
    answers().popup_answers.push_back(answer);
}

void plat_answer_popup_menu(UINT command)
{
    plat_popup_answer answer;
    answer.command = command;
    plat_answer_popup_menu(answer);
}

const std::vector<plat_popup_menu_record>& plat_popup_menu_log()
{
    return answers().popup_log;
}

std::string plat_answers_unused()
{
    std::string text;
    for (const plat_box_answer& answer : answers().box_answers)
        text += describe(answer) + "\n";
    for (const plat_popup_answer& answer : answers().popup_answers)
        text += "popup menu answer " + std::to_string(answer.command) + "\n";
    return text;
}

void plat_answers_reset()
{
    answers() = answer_state{};
}

bool plat_take_box_answer(plat_box_answer& answer)
{
    if (answers().box_answers.empty())
        return false;
    answer = answers().box_answers.front();
    answers().box_answers.pop_front();
    return true;
}

bool plat_take_popup_answer(plat_popup_answer& answer)
{
    if (answers().popup_answers.empty())
        return false;
    answer = answers().popup_answers.front();
    answers().popup_answers.pop_front();
    return true;
}

size_t plat_log_message_box(const plat_message_box_record& record)
{
    answers().box_log.push_back(record);
    return answers().box_log.size() - 1;
}

plat_message_box_record& plat_message_box_entry(size_t index)
{
    return answers().box_log.at(index);
}

void plat_log_popup_menu(const plat_popup_menu_record& record)
{
    answers().popup_log.push_back(record);
}
