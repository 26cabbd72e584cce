#include "Domain/Commands/PlaybackBodiesXml.h"

// clang-format off
QF_DOMAIN_XML_MAP(EtTimeStmapXml, "EtTimeStmap", QF_BASE_DOMAIN,
                  QF_FIELD(TimeStmap, "TimeStmap"))

QF_DOMAIN_XML_MAP(EtBeginTimeXml, "EtBeginTime", QF_BASE_DOMAIN,
                  QF_FIELD(BeginTime, "BeginTime"))

QF_DOMAIN_XML_MAP(EtFileNameXml, "EtFileName", QF_BASE_DOMAIN,
                  QF_FIELD(FileName, "FileName"))

QF_DOMAIN_XML_MAP(EtFileFormatTypeXml, "EtFileFormatType", QF_BASE_DOMAIN,
                  QF_FIELD(Type, "Type"))

QF_DOMAIN_XML_MAP(EtFilePositionXml, "EtFilePosition", QF_BASE_DOMAIN,
                  QF_FIELD(Position, "Position"))

QF_DOMAIN_XML_MAP(EtFileLengthXml, "EtFileLength", QF_BASE_DOMAIN,
                  QF_FIELD(Length, "Length"))

QF_DOMAIN_XML_MAP(EtFileOpenReqXml, "EtFileOpenReq", QF_BASE_DOMAIN,
                  QF_FIELD(FileName, "FileName"),
                  QF_FIELD(BeginTime, "BeginTime"),
                  QF_FIELD(EndTime, "EndTime"),
                  QF_FIELD(FileOpenMode, "FileOpenMode"),
                  QF_FIELD(FileType, "FileType"))

QF_DOMAIN_XML_MAP(EtFilePlayedPosRespXml, "EtFilePlayedPosResp", QF_BASE_DOMAIN,
                  QF_FIELD(PlayedFrames, "PlayedFrames"),
                  QF_FIELD(PlayedPercent, "PlayedPercent"),
                  QF_FIELD(PlayedTime, "PlayedTime"))

QF_DOMAIN_XML_MAP(EtFileSeekReqXml, "EtFileSeekReq", QF_BASE_DOMAIN,
                  QF_FIELD(Offset, "Offset"),
                  QF_FIELD(SeekMode, "SeekMode"))

QF_DOMAIN_XML_MAP(EtFileSeekTimeReqXml, "EtFileSeekTimeReq", QF_BASE_DOMAIN,
                  QF_FIELD(TimeOffset, "TimeOffset"),
                  QF_FIELD(SeekMode, "SeekMode"))

QF_DOMAIN_XML_MAP(EtFileTimeLengthRespXml, "EtFileTimeLengthResp", QF_BASE_DOMAIN,
                  QF_FIELD(TimeLengthHigh32, "TimeLengthHigh32"),
                  QF_FIELD(TimeLengthLow32, "TimeLengthLow32"))

QF_DOMAIN_XML_MAP(EtTotalFramesXml, "EtTotalFrames", QF_BASE_DOMAIN,
                  QF_FIELD(Frames, "Frames"))
// clang-format on
