#pragma once
// The outline of a backup: the exported device's identifier and product model. It exists only
// for the outline item: it keeps the base record's type number 0 and no factory knows it.

#include "Domain/BaseDomain.h"

#include <string>

class FileOutlineParam : public BaseDomain {
public:
    std::string getDeviceID() const { return m_DeviceID; }
    void setDeviceID(std::string deviceId) { m_DeviceID = std::move(deviceId); }
    std::string getProductModel() const { return m_ProductModel; }
    void setProductModel(std::string productModel) { m_ProductModel = std::move(productModel); }

private:
    std::string m_DeviceID;
    std::string m_ProductModel;
};
