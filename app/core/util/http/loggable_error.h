#pragma once

#include <QString>

#include <exception>

namespace tavrinex {

// What the diagnostic log may say of an error: its kind, the HTTP status when it carries an
// answer, and its message. Never an answer's body nor what a request carried, so no password,
// PIN or token reaches the log; an error of the JSON library gives its id only, since its text
// may quote the document.
QString loggableError(std::exception_ptr error);

}  // namespace tavrinex
