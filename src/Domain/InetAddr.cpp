#include "Domain/InetAddr.h"
