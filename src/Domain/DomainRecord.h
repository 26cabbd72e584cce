#pragma once
// The record kit: what every record class shares, written once.
//
//   DomainRecord<N, Base>  writes the type number N in every constructor (the copy
//                          constructor included) and keeps it across assignment.
//   FixedText<Limit>       a fixed character field whose setter refuses a text
//                          longer than Limit characters (or a null pointer).
//   QF_RECORD_FIELDS(Class, TABLE)
//                          expands a field table into members m_<Name> with their
//                          defaults and the accessors get<Name> / set<Name>.
//
// See docs/record-kit.md for a worked example.

#include "Domain/BaseDomain.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

// Writes N after the base part is built, so a finished record carries the
// number of its most derived class; Base is BaseDomain or an intermediate record.
template <int N, class Base = BaseDomain>
class DomainRecord : public Base {
public:
    static constexpr int kDomainType = N;

protected:
    DomainRecord() { this->m_domainType = N; }
    DomainRecord(const DomainRecord& other) : Base(other) { this->m_domainType = N; }
    DomainRecord& operator=(const DomainRecord& other)
    {
        Base::operator=(other);
        return *this;
    }
    ~DomainRecord() override = default;
};

// Tag of every FixedText, whatever its limit.
struct FixedTextBase {};

// A zero-terminated text of at most Limit bytes held in Limit + 1 bytes.
template <std::size_t Limit>
class FixedText : public FixedTextBase {
public:
    static constexpr std::size_t kLimit = Limit;

    FixedText() { m_text[0] = '\0'; }
    // Default value given in a field table; it must fit.
    FixedText(const char* text)
    {
        m_text[0] = '\0';
        assign(text);
    }

    // False (and nothing changed) for a null pointer or a text longer than Limit.
    bool assign(const char* text)
    {
        if (text == nullptr)
            return false;
        const std::size_t length = std::strlen(text);
        if (length > Limit)
            return false;
        std::memcpy(m_text, text, length + 1);
        return true;
    }
    const char* c_str() const { return m_text; }

    bool operator==(const FixedText& other) const { return std::strcmp(m_text, other.m_text) == 0; }
    bool operator!=(const FixedText& other) const { return !(*this == other); }

private:
    char m_text[Limit + 1];
};

// A text-to-text map field (ordered by name); named so that a field table row
// holds no comma inside its type.
using DomainTextMap = std::map<std::string, std::string>;
using DomainTextSet = std::set<std::string>;

namespace domain_kit {

// How a field is handed in and out by its accessors: numbers, flags and
// characters by value, everything else by reference.
template <class T, class Enable = void>
struct FieldAccess {
    using Get = const T&;
    using Set = const T&;
    using SetResult = void;
    static void assign(T& member, const T& value) { member = value; }
};

template <class T>
struct FieldAccess<T, std::enable_if_t<std::is_arithmetic<T>::value || std::is_enum<T>::value>> {
    using Get = T;
    using Set = T;
    using SetResult = void;
    static void assign(T& member, T value) { member = value; }
};

template <std::size_t Limit>
struct FieldAccess<FixedText<Limit>> {
    using Get = const char*;
    using Set = const char*;
    using SetResult = bool;
    static bool assign(FixedText<Limit>& member, const char* value) { return member.assign(value); }
};

template <class T>
inline typename FieldAccess<T>::Get get(const T& member)
{
    return member;
}
template <std::size_t Limit>
inline const char* get(const FixedText<Limit>& member)
{
    return member.c_str();
}

} // namespace domain_kit

// One row of a record's field table: F(Type, Name, Default). An empty Default
// means the type's own default (empty text, empty list, default record).
#define QF_RECORD_ACCESSORS_(Type, Name, Default)                                                  \
public:                                                                                            \
    ::domain_kit::FieldAccess<Type>::Get get##Name() const { return ::domain_kit::get(m_##Name); } \
    ::domain_kit::FieldAccess<Type>::SetResult set##Name(::domain_kit::FieldAccess<Type>::Set value) \
    {                                                                                              \
        return ::domain_kit::FieldAccess<Type>::assign(m_##Name, value);                           \
    }

#define QF_RECORD_MEMBER_(Type, Name, Default) Type m_##Name{Default};

// Declares the members and accessors of a record from its field table, and
// lets the record's mapper (Class##Xml) reach the members directly.
#define QF_RECORD_FIELDS(Class, TABLE) \
    TABLE(QF_RECORD_ACCESSORS_)        \
    friend class Class##Xml;           \
                                       \
protected:                             \
    TABLE(QF_RECORD_MEMBER_)           \
public:
