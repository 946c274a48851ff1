// The load-settlement results that the writers of the report, the plot
// data file and the curve files read, by their names in the writers.
#pragma once

#include "settlement/case_settlement.h"
#include "settlement/curve_kind.h"
#include "settlement/design_chart.h"
#include "settlement/design_chart_pass.h"
#include "settlement/load_settlement.h"
#include "settlement/settlement_output.h"
#include "settlement/settlement_units.h"

namespace qarvo::report {

using settlement::ChartPass;
using settlement::kCurvePoints;
using settlement::kTipMovementCount;
using settlement::CurveKind;
using settlement::CurveRangeError;
using settlement::DesignChartTable;
using settlement::LoadDistributionPoint;
using settlement::LoadSettlementOutput;
using settlement::LoadSettlementPass;
using settlement::LoadSettlementResult;
using settlement::LoadTransferCurve;
using settlement::OutputTipCurve;
using settlement::OutputTzCurve;
using settlement::SegmentSolution;
using settlement::ShaftSolution;
using settlement::inOutputUnits;
using settlement::inches;
using settlement::isSI;
using settlement::loadDistributionPoint;
using settlement::outputLength;
using settlement::outputTipCurve;
using settlement::outputTzCurve;
using settlement::resultTitle;

} // namespace qarvo::report
