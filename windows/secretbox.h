#pragma once

class QLineEdit;

namespace quizzle {

// Makes box a password box whose letters never reach assistive technology. Qt's line edit
// sends the typed, erased and replaced text in its accessibility events even when it
// shows only mask characters, and the platform bridge passes those letters on to the screen
// reader, which speaks them. Such events from the box are dropped before the bridge sees
// them; every other event passes on unchanged. The box's own accessible text holds no
// letter either: it is a password text, whose value is its mask.
void makeSecretBox(QLineEdit* box);

} // namespace quizzle
