#pragma once
// Thrown at the next poll after the window was closed. It is not a GameError:
// retries and error handlers never catch it; main() does, and ends quietly.
namespace kal {
struct WindowClosed {};
}  // namespace kal
