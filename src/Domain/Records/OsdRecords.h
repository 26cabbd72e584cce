/*
 * Builds two trees of data records from field lists. Each list calls the macro F once per field
 * with type, name and starting value, and the class hands the list to QF_RECORD_FIELDS, so a field
 * is added or changed in its list. Settings run from OSDUserParam through CanvasProper to OSDInfo;
 * abilities run from OSDAbility to the font and format records. Parts are declared before the
 * record that holds them, because a member held by value needs its complete type.
 */
#pragma once
// On-screen display: the overlay settings of a camera (global font settings and canvases
// of display items) and what a camera's display can do (counts, sizes, fonts, formats).

#include "Domain/DomainRecord.h"
#include "Domain/Records/RoiAreaColourRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// Not ColorParam: no alpha value.
#define QF_RGBCOLOR_FIELDS(F) \
    F(int32_t, R, 0)          \
    F(int32_t, G, 0)          \
    F(int32_t, B, 0)

// A new colour is black (0, 0, 0). The parts are int32_t, so the type itself does not keep them
// within 0 to 255.
class RGBColor : public DomainRecord<292> {
public:
    QF_RECORD_FIELDS(RGBColor, QF_RGBCOLOR_FIELDS)
};

// The colours have no alpha of their own, so OSDFontAlpha stands beside them as a number. Their
// starting value is empty, but its comma must stay: F still takes three arguments.
#define QF_OSDGLOBALPARAM_FIELDS(F)     \
    F(int32_t, TimeFormatID, 0)         \
    F(RGBColor, OSDFontColor, )         \
    F(RGBColor, OSDFontInverseColor, )  \
    F(int32_t, OSDFontAlpha, 0)         \
    F(bool, InverseFlag, false)         \
    F(int32_t, ChannelId, 0)

class OSDGlobalParam : public DomainRecord<214> {
public:
    QF_RECORD_FIELDS(OSDGlobalParam, QF_OSDGLOBALPARAM_FIELDS)
};

#define QF_OSDINFO_FIELDS(F)      \
    F(int32_t, AreaID, 0)         \
    F(int32_t, ArrowID, 0)        \
    F(int32_t, Type, 0)           \
    F(bool, EnableFlag, false)    \
    F(int32_t, ShowMode, 0)       \
    F(std::string, Info, "")

class OSDInfo : public DomainRecord<215> {
public:
    QF_RECORD_FIELDS(OSDInfo, QF_OSDINFO_FIELDS)
};

// AreaID is held here and again in each OSDInfo of the list. They are separate values, so changing
// one leaves the others as they were.
#define QF_CANVASPROPER_FIELDS(F)   \
    F(AreaParam, AreaParam, )       \
    F(int32_t, FrontWidth, 0)       \
    F(int32_t, FrontHeight, 0)      \
    F(int32_t, AlignMode, 0)        \
    F(int32_t, AreaID, 0)           \
    F(std::vector<OSDInfo>, OSDInfoList, )

class CanvasProper : public DomainRecord<65> {
public:
    QF_RECORD_FIELDS(CanvasProper, QF_CANVASPROPER_FIELDS)
};

// Two canvases of three items each give one OSDGlobalParam, two entries in CanvasProperList and 2
// x 3 = 6 OSDInfo, three in each canvas.
#define QF_OSDUSERPARAM_FIELDS(F)         \
    F(int32_t, CameraId, 0)               \
    F(OSDGlobalParam, OSDGlobalParam, )   \
    F(std::vector<CanvasProper>, CanvasProperList, )

class OSDUserParam : public DomainRecord<5072> {
public:
    QF_RECORD_FIELDS(OSDUserParam, QF_OSDUSERPARAM_FIELDS)
};

#define QF_VIDEOOSDFONTTYPE_FIELDS(F) \
    F(int32_t, FontID, 0)             \
    F(std::string, Description, "")

class VideoOSDFontType : public DomainRecord<381> {
public:
    QF_RECORD_FIELDS(VideoOSDFontType, QF_VIDEOOSDFONTTYPE_FIELDS)
};

#define QF_OSDTYPE_FIELDS(F) \
    F(int32_t, ID, 0)        \
    F(std::string, Name, "")

class OSDType : public DomainRecord<1892> {
public:
    QF_RECORD_FIELDS(OSDType, QF_OSDTYPE_FIELDS)
};

#define QF_OSDTIMEFORMATTYPE_FIELDS(F) \
    F(int32_t, FormatId, 0)            \
    F(std::string, Description, "")

class OSDTimeFormatType : public DomainRecord<219> {
public:
    QF_RECORD_FIELDS(OSDTimeFormatType, QF_OSDTIMEFORMATTYPE_FIELDS)
};

// The alpha values are plain numbers, the font sizes plain texts; both keep their order
// and duplicates.
#define QF_OSDFONTABILITY_FIELDS(F)                                \
    F(std::vector<VideoOSDFontType>, VideoOSDFontTypeList, )       \
    F(std::vector<RGBColor>, VideoOSDFontColorList, )              \
    F(std::vector<int32_t>, VideoOSDFontAlphaList, )               \
    F(std::vector<RGBColor>, VideoOSDFontInverseColorList, )       \
    F(std::vector<std::string>, FontSizeAbilityList, )             \
    F(std::vector<OSDType>, OSDTypeList, )

class OSDFontAbility : public DomainRecord<212> {
public:
    QF_RECORD_FIELDS(OSDFontAbility, QF_OSDFONTABILITY_FIELDS)
};

#define QF_OSDFORMATABILITY_FIELDS(F) \
    F(std::vector<OSDTimeFormatType>, OSDFormatTypeList, )

class OSDFormatAbility : public DomainRecord<213> {
public:
    QF_RECORD_FIELDS(OSDFormatAbility, QF_OSDFORMATABILITY_FIELDS)
};

// The limits start at 0, so an unfilled record looks the same as one that reports 0.
#define QF_OSDABILITY_FIELDS(F)             \
    F(int32_t, OSDMaxNum, 0)                \
    F(int32_t, CanvasMaxNum, 0)             \
    F(int32_t, OSDMaxWidth, 0)              \
    F(int32_t, OSDMaxHeight, 0)             \
    F(OSDFontAbility, OSDFontAbility, )     \
    F(OSDFormatAbility, OSDFormatAbility, )

class OSDAbility : public DomainRecord<211> {
public:
    QF_RECORD_FIELDS(OSDAbility, QF_OSDABILITY_FIELDS)
};
