// The group names of the AGS4 data dictionary (editions 4.0 and 4.1). A
// file may define further groups in its DICT group.
#include "ags_file.h"

#include <QSet>

namespace {

// A function-local static is built once on first use, and that initialization is thread-safe since
// C++11. Every later call shares the same set.
const QSet<QString>& standardGroups() {
    static const QSet<QString> groups = {
        "AAVT", "ABBR", "ACVT", "AELO", "AFAG", "AIVT", "ALOS", "APSV", "ARTW", "ASDI", "ASNS", "AWAD",
        "BKFL", "CBRG", "CBRT", "CDIA", "CHLK", "CMPG", "CMPT", "CONG", "CONS", "CORE", "CTRC", "CTRD",
        "CTRG", "CTRP", "CTRS", "DCPG", "DCPT", "DETL", "DICT", "DISC", "DLOG", "DOBS", "DPRB", "DPRG",
        "DREM", "ECTN", "ERES", "ESCG", "ESCT", "FGHG", "FGHI", "FGHS", "FGHT", "FILE", "FLSH", "FRAC",
        "FRST", "GCHM", "GEOL", "GRAG", "GRAT", "HDIA", "HDPH", "HORN", "ICBR", "ICCT", "IDEN", "IFID",
        "ILVT", "IMOI", "INST", "IPEN", "IPID", "IPRG", "IPRT", "IRDX", "IRES", "ISAG", "ISAT", "ISPT",
        "ITCT", "IVAN", "LDEN", "LDYN", "LFCN", "LLIN", "LLPL", "LNMC", "LOCA", "LPDN", "LPEN", "LRES",
        "LSLT", "LSWL", "LTCH", "LUCT", "LVAN", "MCVG", "MCVT", "MOND", "MONG", "PIPE", "PLTG", "PLTT",
        "PMTD", "PMTG", "PMTL", "PREM", "PROJ", "PTIM", "PTST", "PUMG", "PUMT", "RCAG", "RCAT", "RCCV",
        "RCHM", "RDEN", "RELD", "RESC", "RESD", "RESG", "RESP", "RESS", "RESV", "RPLT", "RSCH", "RSHR",
        "RTEN", "RUCS", "RWCO", "SAMP", "SCCG", "SCCT", "SCDG", "SCDT", "SCPG", "SCPP", "SCPT", "SHBG",
        "SHBT", "SLPG", "SLPT", "SOBS", "STND", "SUCT", "TNPC", "TRAN", "TREG", "TRET", "TRIG", "TRIT",
        "TYPE", "UNIT", "WADD", "WETH", "WGPG", "WGPT", "WINS", "WSTD", "WSTG",
    };
    // The reference stays valid for the rest of the program.
    return groups;
}

} // namespace

// The match is exact and case-sensitive, so "geol" is not a standard group. Groups a file defines
// in DICT are checked by the reader, not here.
bool IsStandardAgsGroup(const QString& name) { return standardGroups().contains(name); }
