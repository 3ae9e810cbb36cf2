#pragma once

/// What the dialogs call the multiclass rules, by ombrel::MulticlassRule.
inline constexpr const char* kMulticlassRuleNames[] = {
    "weighted sum",
    "average",
    "max. lowest",
    "max. weighted lowest",
    "weigh.sum + weigh.lowest",
    "average + lowest",
};
