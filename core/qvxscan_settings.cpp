// The controller's named settings: select, save as, delete, and the fields that change with them.
#include "core/qvxscan.h"

#include "foundation/rdlutils.h"
#include "pages/expert.h"
#include "qvxscan/hostimage.h"

void CScanController::SetOutputColor(int color)
{
    if (color != m_OutputColor && GetCurrentExpert())
        ReplaceCachedOutputImage(nullptr, TRUE);
    m_OutputColor = color;
}

int CScanController::SelectSetting(const CString& name)
{
    m_SettingName = name;
    // The display calibration lives in "Main Settings" only: a named setting does not change it.
    const int calibrate = m_CalibrateDisplay;
    m_Profile.ResetToDefaults();
    m_CalibrateDisplay = calibrate;
    if (name == CScanProfile::DefaultSettingName())
        return 1;
    if (!m_Profile.LoadSetting(name))
    {
        m_Profile.ResetToDefaults();
        m_CalibrateDisplay = calibrate;
        return 0;
    }
    return 1;
}

int CScanController::DeleteSetting(const CString& name)
{
    // Deleting a setting deletes its section: never one of the wizard's own.
    if (CScanProfile::IsOwnSectionName(name))
        return 0;
    m_SettingName = name;
    if (name == CScanProfile::DefaultSettingName())
        return 0;
    return m_Profile.RemoveSetting(name);
}

int CScanController::SaveSettingAs(const CString& name)
{
    // The wizard's own sections, the default setting and names the file cannot hold are refused, and a
    // failed save leaves every value as the user set it.
    if (CScanProfile::IsReservedSettingName(name))
        return 0;
    CString trimmed(name);
    trimmed.TrimLeft();
    trimmed.TrimRight();
    if (!m_pSettingNames)
        m_pSettingNames = new CStringList(10);
    // Section names ignore case: a name that differs from a saved one only in case is that setting, and
    // keeps its spelling, so that deleting one entry never takes another's section with it.
    for (POSITION pos = m_pSettingNames->GetHeadPosition(); pos;)
    {
        const CString& saved = m_pSettingNames->GetNext(pos);
        if (saved.CompareNoCase(trimmed) == 0)
        {
            trimmed = saved;
            break;
        }
    }
    if (!m_Profile.SaveSetting(trimmed))
        return 0;
    m_SettingName = trimmed;
    if (!m_pSettingNames->Find(trimmed))
        m_pSettingNames->AddTail(trimmed);
    return 1;
}
