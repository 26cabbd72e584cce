#pragma once
// A login: user name, password and a description.

#include "Domain/DomainRecord.h"

#define QF_USERPARAM_FIELDS(F)     \
    F(std::string, UserName, "")   \
    F(std::string, Password, "")   \
    F(std::string, Desc, "")

class UserParam : public DomainRecord<367> {
public:
    QF_RECORD_FIELDS(UserParam, QF_USERPARAM_FIELDS)
};
