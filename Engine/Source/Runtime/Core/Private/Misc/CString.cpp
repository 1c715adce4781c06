/*
 * Accepts plain decimal text with an optional sign: "-.5" and "3." pass, "+" and "1e5" do not.
 */
#include "Misc/CString.h"

bool FCString::IsNumeric(const TCHAR* S)
{
	if (*S == '-' || *S == '+')
	{
		++S;
	}
	bool bHasDot = false;
	bool bHasDigit = false;
	for (; *S; ++S)
	{
		if (*S == '.')
		{
			if (bHasDot)
			{
				return false;
			}
			bHasDot = true;
		}
		else if (FChar::IsDigit(*S))
		{
			bHasDigit = true;
		}
		else
		{
			return false;
		}
	}
	return bHasDigit;
}
