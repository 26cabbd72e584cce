#pragma once
// Root of every record, and the list record that carries many records of one
// class as one record.

#include <vector>

// Type number of every list record; the list carries its element's number beside it.
constexpr int kDomainListType = 99999;

class BaseDomain {
public:
    // The type number that the class writes (a class without its own keeps 0).
    static constexpr int kDomainType = 0;

    BaseDomain() = default;
    // A copy never takes the source's type number: each class writes its own.
    BaseDomain(const BaseDomain&) {}
    // Assignment copies nothing; the type number stays as the constructor wrote it.
    BaseDomain& operator=(const BaseDomain&) { return *this; }
    virtual ~BaseDomain();

    // Records of the same class compare equal here; derived equality adds its fields.
    bool operator==(const BaseDomain& other) const { return m_domainType == other.m_domainType; }
    bool operator!=(const BaseDomain& other) const { return !(*this == other); }

    int getDomainType() const { return m_domainType; }

protected:
    int m_domainType = 0;
};

// Base part of every list record: type number 99999 and the element's type number.
class DomainContainer : public BaseDomain {
public:
    static constexpr int kDomainType = kDomainListType;

    ~DomainContainer() override;
    int getElementType() const { return m_elementType; }

protected:
    DomainContainer() { m_domainType = kDomainListType; }
    DomainContainer(const DomainContainer& other) : BaseDomain(other), m_elementType(other.m_elementType)
    {
        m_domainType = kDomainListType;
    }
    DomainContainer& operator=(const DomainContainer&) { return *this; }

    int m_elementType = 0;
};

// A list of records of exactly class T, held by value. A record of a class
// derived from T that is put into the list keeps only its T part.
template <class T>
class DomainVectorContainer : public DomainContainer {
public:
    DomainVectorContainer() { m_elementType = T().getDomainType(); }
    explicit DomainVectorContainer(const std::vector<T>& list) : elements(list)
    {
        m_elementType = T().getDomainType();
    }
    DomainVectorContainer(const DomainVectorContainer&) = default;
    DomainVectorContainer& operator=(const DomainVectorContainer& other)
    {
        if (this != &other)
            elements = other.elements;
        return *this;
    }
    ~DomainVectorContainer() override = default;

    const std::vector<T>& getElements() const { return elements; }
    void setElements(const std::vector<T>& list) { elements = list; }

    std::vector<T> elements;
};
