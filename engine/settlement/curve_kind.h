// Which bound of the normalised load-transfer curves a load-settlement pass
// uses. The capacity driver runs the three passes of a shaft in this order.
#pragma once

#include <string_view>

namespace qarvo::settlement {

enum class CurveKind : int {
    Trend = 1, // the averaged curve through the load-test data
    UpperBound = 2,
    LowerBound = 3,
};

// The passes of a shaft in the order they run.
inline constexpr CurveKind kCurveKinds[] = {CurveKind::Trend, CurveKind::UpperBound,
                                            CurveKind::LowerBound};

// The title of a pass's results in the report and the curve listings,
// "RESULT FROM TREND (AVERAGED) LINE" and the like.
std::string_view resultTitle(CurveKind kind);

// The pass named in a warning: "trend", "upper-bound" or "lower-bound".
std::string_view curveKindName(CurveKind kind);

} // namespace qarvo::settlement
