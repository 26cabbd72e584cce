/*
 * Maps the user and privilege records to XML and back through tables that pair a record field with
 * an element or attribute name. Most tables hold plain fields. UserDefineParam nests a list of
 * items, and SystemUserParam nests a whole SystemUser beside the new password. PrivilegeGroup does
 * not fit the table forms, so its list goes through a hand-written pair of functions that the
 * table reaches by pointer. The registration function at the end hands the mappers to the
 * registrar.
 */
#include "DomainXml/Device/UserPrivilegeXml.h"

#include "DomainXml/DomainRegistrar.h"

using namespace domain_xml;

// clang-format off
QF_DOMAIN_XML_MAP(UserXml, "User", QF_BASE_DOMAIN,
                  QF_FIELD(SourceId, "SourceId"),
                  QF_FIELD(IP, "IP"),
                  QF_FIELD(Port, "Port"),
                  QF_FIELD(UserName, "UserName"),
                  QF_FIELD(Password, "Password"))

QF_DOMAIN_XML_MAP(UserDefineParamItemXml, "UserDefineParamItem", QF_BASE_DOMAIN,
                  QF_FIELD(ParamItemType, "ParamItemType"),
                  QF_FIELD(ParamItemValue, "ParamItemValue"))

QF_DOMAIN_XML_MAP(UserDefineParamXml, "UserDefineParam", QF_BASE_DOMAIN,
                  QF_FIELD(ParamType, "ParamType"),
                  QF_LIST(ParamItemList, "ParamItemList", UserDefineParamItemXml))

QF_DOMAIN_XML_MAP(SystemUserXml, "SystemUser", QF_BASE_DOMAIN,
                  QF_FIELD(UserName, "UserName"),
                  QF_FIELD(Password, "Password"))

QF_DOMAIN_XML_MAP(SystemUserParamXml, "SystemUserParam", QF_BASE_DOMAIN,
                  QF_CHILD(SystemUser, "SystemUser", SystemUserXml),
                  QF_FIELD(NewPassword, "NewPassword"))

QF_DOMAIN_XML_MAP(PrivilegeUserXml, "PrivilegeUser", QF_BASE_DOMAIN,
                  QF_FIELD(UserName, "UserName"),
                  QF_FIELD(Password, "Password"),
                  QF_FIELD(GroupName, "GroupName"),
                  QF_FIELD(LockFlag, "LockFlag"),
                  QF_FIELD(LockTime, "LockTime"),
                  QF_FIELD(MultiLoginFlag, "MultiLoginFlag"),
                  QF_FIELD(Desc, "Desc"))

QF_DOMAIN_XML_MAP(PrivilegeModuleXml, "PrivilegeModule", QF_BASE_DOMAIN,
                  QF_FIELD(ModuleName, "ModuleName"),
                  QF_FIELD(PrivilegeID, "PrivilegeID"))
// clang-format on

// "PrivilegeList": one "Privilege" element per text, each with the text in its attribute
// "Privilege". Unlike the other plain lists, the reader takes every child whatever its
// tag; a child without the attribute is skipped, and a list without children keeps the
// record's privileges.
static bool writePrivilegeList(const BaseDomain& record, NodePtr& node)
{
    // The list element is attached even when the group has no privileges. Such an empty element
    // has no children, so reading it back into a record leaves that record's privileges alone.
    NodePtr list(new DomainXmlNode("PrivilegeList"));
    for (const std::string& privilege : static_cast<const PrivilegeGroup&>(record).getPrivilegeList()) {
        NodePtr item(new DomainXmlNode("Privilege"));
        item->setProperty("Privilege", privilege);
        list->moveChildNode(item);
    }
    node->moveChildNode(list);
    return true;
}

// Gathers the texts in a local vector and replaces the record's list in one step at the end, so
// old and new privileges are not mixed.
static bool readPrivilegeList(const NodePtr& node, BaseDomain& record)
{
    NodePtr list;
    // A missing list counts as success, not as a failed read, and the record is not touched.
    if (!node->getChildNodeView("PrivilegeList", list))
        return true;
    bool any = false;
    std::vector<std::string> privileges;
    list->visitChildNodeViews(nullptr, [&](const NodePtr& item) {
        // Set before the attribute is looked for, so a child that is skipped still counts as a
        // child.
        any = true;
        std::string privilege;
        if (item->getProperty("Privilege", privilege))
            privileges.push_back(privilege);
        return true;
    });
    // Three children of which one lacks the attribute give a list of two. If all three lack it,
    // the record's list is replaced by an empty one.
    if (any)
        static_cast<PrivilegeGroup&>(record).setPrivilegeList(privileges);
    return true;
}

// The writer stands first, then the reader. Both cast the record to PrivilegeGroup without a
// check, so this pair fits only a table of that record. The table keeps its address, which static
// storage keeps valid.
static const CustomOps kPrivilegeListOps = {writePrivilegeList, readPrivilegeList};

// The one reader of these forms that reports its missing texts.
// clang-format off
QF_DOMAIN_XML_MAP(PrivilegeGroupXml, "PrivilegeGroup", QF_BASE_DOMAIN,
                  QF_FIELD(GroupName, "GroupName", ReportProperty),
                  QF_FIELD(Desc, "Desc", ReportProperty),
                  QF_CUSTOM("PrivilegeList", &kPrivilegeListOps))
// clang-format on

void registerUserPrivilegeXml(DomainRegistrar& registrar)
{
    QF_REGISTER_MAPPER(registrar, User);
    QF_REGISTER_MAPPER(registrar, UserDefineParamItem);
    QF_REGISTER_MAPPER(registrar, UserDefineParam);
    QF_REGISTER_MAPPER(registrar, SystemUser);
    QF_REGISTER_MAPPER(registrar, SystemUserParam);
    QF_REGISTER_MAPPER(registrar, PrivilegeUser);
    QF_REGISTER_MAPPER(registrar, PrivilegeModule);
    QF_REGISTER_MAPPER(registrar, PrivilegeGroup);
}
