// The answers of a question box and the captions of their buttons.
#pragma once

#include <optional>
#include <string>

namespace flowsizer {

enum class Answer { Yes, No, Cancel };

// "Да", "Нет", "Отмена".
std::string AnswerText(Answer answer);
// The answer whose button has this caption; nothing for any other text.
std::optional<Answer> AnswerOfText(const std::string& caption);

} // namespace flowsizer
