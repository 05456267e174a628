// Paying a cost, by way of an exchange of gems when the gold is short.
#pragma once

#include "engine/handle.hpp"
#include "src/player/currencies.hpp"

#include <functional>
#include <optional>
#include <string>

namespace vemdrel {

/// Takes the cost from the record itself. `diff` is from before any exchange.
using OnPay = std::function<void(const Cost& cost, const ResourceCheck& diff)>;

/// Runs `onPay` at once when the player can pay, and otherwise offers the exchange under `title`.
void userPayCost(const std::optional<std::string>& title, const Cost& cost, OnPay onPay, Action onCancel = {});

/// The same for a match's fee, which stays in the record until the rival has been found.
void checkEntryFee(double bet, Action onEnter, Action onCancel = {});

} // namespace vemdrel
