/*
 * Maps each curve kind to its report title and its warning name. Trend, and any value outside the
 * enumerators, falls out of the switch to the trend text.
 */
#include "settlement/curve_kind.h"

namespace qarvo::settlement {

std::string_view resultTitle(CurveKind kind) {
    switch (kind) {
    case CurveKind::UpperBound:
        return "RESULT FROM UPPER-BOUND LINE";
    case CurveKind::LowerBound:
        return "RESULT FROM LOWER-BOUND LINE";
    case CurveKind::Trend:
        break;
    }
    return "RESULT FROM TREND (AVERAGED) LINE";
}

std::string_view curveKindName(CurveKind kind) {
    switch (kind) {
    case CurveKind::UpperBound:
        return "upper-bound";
    case CurveKind::LowerBound:
        return "lower-bound";
    case CurveKind::Trend:
        break;
    }
    return "trend";
}

} // namespace qarvo::settlement
