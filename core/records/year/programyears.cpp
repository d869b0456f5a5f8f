#include "core/records/year/programyears.h"

namespace kvb {

namespace {

ProgramYearsSource& programyearsSource()
{
    static ProgramYearsSource source;
    return source;
}

} // namespace

void InstallProgramYears(ProgramYearsSource source)
{
    programyearsSource() = std::move(source);
}

QList<ArchYearEntry> ProgramYears()
{
    return programyearsSource() ? programyearsSource()() : QList<ArchYearEntry>{};
}

} // namespace kvb
