#include "fake_http_server.h"
