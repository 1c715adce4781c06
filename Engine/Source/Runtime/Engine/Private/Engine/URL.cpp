/*
 * Parses travel URLs of the form host:port/map?option#portal, manages their options and writes
 * them back as text. The constructor first copies what the travel type inherits from the base URL,
 * then lets the new text override it.
 */
#include "Engine/EngineBaseTypes.h"

namespace
{
const TCHAR* const ShortMapPrefix = TEXT("/Game/Maps/");

// The key is the part before the first "=", or the whole option if it has none: "name=Bob" gives
// "name" and "listen" gives "listen".
FString OptionKey(const FString& Option)
{
	int32 EqualsAt = INDEX_NONE;
	return Option.FindChar('=', EqualsAt) ? Option.Left(EqualsAt) : Option;
}

// "127.0.0.1", "localhost", "host:7777": a dot or a port marks an address, a bare word is a map name.
bool LooksLikeAddress(const FString& Text)
{
	return Text.Contains(TEXT(".")) || Text.Contains(TEXT(":")) || Text.Equals(TEXT("localhost"), ESearchCase::IgnoreCase);
}

bool ParsePort(const FString& Text, int32& OutPort)
{
	// Five digits at most keep Atoi from overflowing; "99999" gets past this test and is refused
	// by the range check below.
	if (Text.IsEmpty() || Text.Len() > 5)
	{
		return false;
	}
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		if (!FChar::IsDigit(Text[Index]))
		{
			return false;
		}
	}
	const int32 Port = FCString::Atoi(*Text);
	if (Port <= 0 || Port > 65535)
	{
		return false;
	}
	OutPort = Port;
	return true;
}
} // namespace

FURL::FURL(const FURL* Base, const TCHAR* TextURL, ETravelType Type)
{
	if (Base != nullptr && (Type == TRAVEL_Relative || Type == TRAVEL_Partial))
	{
		// Partial travel inherits host, port and options; relative travel keeps the map and portal
		// as well.
		Host = Base->Host;
		Port = Base->Port;
		Op = Base->Op;
		if (Type == TRAVEL_Relative)
		{
			Map = Base->Map;
			Portal = Base->Portal;
		}
	}

	const FString FullText = FString(TextURL != nullptr ? TextURL : TEXT("")).TrimStartAndEnd();
	FString Text = FullText;
	FString PortalText;
	// The portal is cut off first, so a "?" after the "#" belongs to the portal and starts no
	// option.
	if (FullText.Split(TEXT("#"), &Text, &PortalText))
	{
		Portal = PortalText;
	}

	TArray<FString> Parts;
	Text.ParseIntoArray(Parts, TEXT("?"), false);
	const FString Address = Parts.Num() > 0 ? Parts[0].TrimStartAndEnd() : FString();
	for (int32 Index = 1; Index < Parts.Num(); ++Index)
	{
		const FString Option = Parts[Index].TrimStartAndEnd();
		if (!Option.IsEmpty())
		{
			// AddOption replaces an inherited option with the same key.
			AddOption(*Option);
		}
	}

	// Text with only options or a portal, such as "?listen", leaves the inherited host and map in
	// place.
	if (Address.IsEmpty())
	{
		return;
	}
	if (Address.StartsWith(TEXT("/")))
	{
		Map = Address;
		if (Type == TRAVEL_Absolute)
		{
			Host.Empty();
		}
		return;
	}
	if (!LooksLikeAddress(Address))
	{
		// A bare name is a short map name: "Arena" becomes "/Game/Maps/Arena".
		Map = FString(ShortMapPrefix) + Address;
		if (Type == TRAVEL_Absolute)
		{
			Host.Empty();
		}
		return;
	}

	FString HostPart = Address;
	FString MapPart;
	int32 SlashAt = INDEX_NONE;
	// The map part keeps its slash: "host:7778/Game/Maps/Arena" gives host "host", port 7778 and
	// map "/Game/Maps/Arena".
	if (Address.FindChar('/', SlashAt))
	{
		HostPart = Address.Left(SlashAt);
		MapPart = Address.Mid(SlashAt);
	}
	FString PortPart;
	const FString HostAndPort = HostPart;
	if (HostAndPort.Split(TEXT(":"), &HostPart, &PortPart))
	{
		bValid = ParsePort(PortPart, Port);
	}
	else
	{
		// Set explicitly, since Port may hold the base URL's value, which belonged to another
		// host.
		Port = DefaultPort;
	}
	bValid = bValid && !HostPart.IsEmpty();
	Host = HostPart;
	Map = MapPart;
}

bool FURL::HasOption(const TCHAR* Key) const
{
	for (const FString& Option : Op)
	{
		if (OptionKey(Option).Equals(Key, ESearchCase::IgnoreCase))
		{
			return true;
		}
	}
	return false;
}

// Returns a pointer into the stored option, valid only until the options change. For "name=Bob" it
// skips 4 characters plus the "=" and points at "Bob". An option without "=" has no value and is
// passed over.
const TCHAR* FURL::GetOption(const TCHAR* Key, const TCHAR* Default) const
{
	for (const FString& Option : Op)
	{
		const FString OptionName = OptionKey(Option);
		if (OptionName.Equals(Key, ESearchCase::IgnoreCase) && OptionName.Len() < Option.Len())
		{
			return *Option + OptionName.Len() + 1;
		}
	}
	return Default;
}

// Keys are unique without regard to case; a replaced option moves to the end of the list.
void FURL::AddOption(const TCHAR* Option)
{
	const FString NewOption(Option);
	RemoveOption(*OptionKey(NewOption));
	Op.Add(NewOption);
}

void FURL::RemoveOption(const TCHAR* Key)
{
	Op.RemoveAll([Key](const FString& Option) { return OptionKey(Option).Equals(Key, ESearchCase::IgnoreCase); });
}

FString FURL::ToString() const
{
	FString Result;
	if (!Host.IsEmpty())
	{
		Result += Host;
		// The default port is left out, as parsing an address without a port restores it.
		if (Port != DefaultPort)
		{
			Result += FString::Printf(TEXT(":%d"), Port);
		}
	}
	Result += Map;
	for (const FString& Option : Op)
	{
		Result += TEXT("?");
		Result += Option;
	}
	if (!Portal.IsEmpty())
	{
		Result += TEXT("#");
		Result += Portal;
	}
	return Result;
}
