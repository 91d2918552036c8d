// Code-dependent texts.
#include "codebook/material.h"

// Every edition the programs know uses the same standard spacings.
CGuiFanString::CGuiFanString()
    : m_strGJJianJu(
          "50,60,70,75,80,90,100,110,120,125,130,140,150,160,170,175,180,190,200,210,220,230,240,250,260,270,280,290,"
          "300,350,400") {}
