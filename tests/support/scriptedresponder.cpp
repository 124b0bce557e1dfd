/*
 * Registers itself as the DialogSeam responder when constructed, and on destruction unregisters
 * only if it is still the installed one, so a responder created later stays in place. answer
 * records every request, then consumes the pushed handlers in the order they were pushed.
 */
#include "scriptedresponder.h"

#include "dialogseam.h"

ScriptedResponder::ScriptedResponder() {
  DialogSeam::setResponder(this);
}

ScriptedResponder::~ScriptedResponder() {
  if (DialogSeam::responder() == this)
    DialogSeam::setResponder(nullptr);
}

void ScriptedResponder::push(const QVariantMap &a) {
  script << [a](const QVariantMap &) { return a; };
}

void ScriptedResponder::push(Handler handler) {
  script << std::move(handler);
}

QVariantMap ScriptedResponder::answer(const QVariantMap &request) {
  requests << request;
  if (script.isEmpty()) {
    ++unexpected;
    return {};
  }
  return script.takeFirst()(request);
}
