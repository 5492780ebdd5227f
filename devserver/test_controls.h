#pragma once

#include "server_context.h"

#include <httplib.h>

#include <string>

namespace quorvel::devserver {

// Whether an armed "fail-next" applies to a request for `path`.
bool injectedFailureApplies(const FaultInjection &faults, const std::string &path);

// Answers a request with the armed failure: the envelope (or the given body) with its status,
// cut off halfway when the failure asks for a broken connection.
void writeInjectedFailure(httplib::Response &res, const FaultInjection &failure);

} // namespace quorvel::devserver
