/*
 * Turns the exception being handled into text by rethrowing it and catching it by type.
 */
#include "platform/core/failure_text.h"

#include <exception>

namespace vondra::platform {

std::string failureText() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace vondra::platform
