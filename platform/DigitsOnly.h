#pragma once
// A text box that refuses typed characters other than the digits 0 to 9.
// Pasted or dropped text goes in as it is, and editing keys (Backspace,
// Delete, the arrows, Ctrl shortcuts) keep working.
class QLineEdit;

void AcceptTypedDigitsOnly(QLineEdit* box);
