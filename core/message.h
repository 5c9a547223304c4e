#pragma once

namespace quizzle {

// What a message to the user looks like: its icon and the buttons it offers. The rules
// choose them; the platform's message boxes show them.
enum class MessageIcon { Information, Question, Warning, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

} // namespace quizzle
