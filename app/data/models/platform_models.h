#pragma once

// Every record the service exchanges.
#include "data/models/cursor_page.h"
#include "data/models/format_error.h"
#include "data/models/json_convert.h"
#include "data/models/login_session.h"
#include "data/models/member_models.h"
#include "data/models/social_models.h"
#include "data/models/trade_models.h"
