#pragma once

// All that QuilloAuth is made of. Its own header only names these, to stay light for the folders that include it.
#include "startup/AuthNavigation.h"
#include "startup/flows/ContactsFlow.h"
#include "startup/flows/EmailLogInFlow.h"
#include "startup/flows/EmailSignUpFlow.h"
#include "startup/flows/PasswordResetFlow.h"
#include "startup/flows/PhoneSignUpFlow.h"
#include "startup/flows/ProfileFlow.h"
#include "startup/flows/ProviderFlow.h"
#include "startup/flows/SmsLogInFlow.h"
#include "startup/launch/HandOver.h"
#include "startup/launch/Launch.h"
#include "startup/permissions/PermissionsController.h"
#include "ui/pager/ScreenPager.h"
